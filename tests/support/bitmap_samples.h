// Bitmap files made to measure for the reader's tests: any header, any field, any pixel bytes,
// and the generated set that the reader is compared on against the system's own loader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::samples {

inline constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// Where the system's loader, as Wine has it, answers a file differently from what Windows
// documents, which the reader follows. The comparison under Wine checks each of these claims.
enum class WineAnswer {
  kSame,             // the reader gives what the system's loader gives
  kBlank,            // documented as invalid: the reader refuses it, Wine hands back a bitmap
                     // whose every pixel is the same (colour table entry 0, or black)
  kTakesInvalid,     // documented as invalid: the reader refuses it, Wine shows a picture or
                     // faults trying
  kReadsPastTheEnd,  // the file lacks bytes its picture needs: the reader refuses it, Wine shows
                     // what zeros past the file's end make of it
  kTopDownBlank,     // rows stored top-down: Wine leaves every pixel at entry 0 or black; the
                     // reader shows what Wine shows for the same picture stored bottom-up
  kAlphaBlank,       // alpha bit fields: Wine leaves every pixel black; the reader shows what Wine
                     // shows for the same masks as plain bit fields
  kCoreColours,      // a core header's colour table: Wine gives some pixels another entry's
                     // colour; the reader shows what Wine shows for the same picture in an
                     // info header
};

// Every field of a bitmap file; unset sizes and offsets are written as a careful writer would.
struct BitmapRecipe {
  std::string name;
  uint32_t header_size = 40;  // 12 (core), 40, 52, 56, 64, 108, 124, or anything else
  int32_t width = 1;
  int32_t height = 1;
  uint16_t planes = 1;
  uint16_t bits = 24;
  uint32_t compression = kRgb;
  uint32_t colours_used = 0;
  std::vector<uint32_t> masks;        // in the header from 52 bytes on, else right after it
  std::vector<uint32_t> palette;      // as stored: 0xAARRGGBB, three bytes each after a core header
  std::vector<uint8_t> pixels;        // exactly as stored
  uint32_t gap = 0;                   // bytes of 0xCD between the colour table and the pixels
  std::optional<uint32_t> file_size;  // bfSize; default the file's length
  std::optional<uint32_t> pixel_offset;  // bfOffBits; default where the pixels start
  std::optional<uint32_t> size_image;    // biSizeImage; default the pixel bytes' length
  std::optional<size_t> cut;             // the file ends after this many bytes
  WineAnswer wine = WineAnswer::kSame;
};

std::vector<uint8_t> WriteBitmap(const BitmapRecipe& recipe);

// The same picture in the form Wine reads right, for the answers that name one: bottom-up rows,
// plain bit fields, an info header.
BitmapRecipe WineTwin(const BitmapRecipe& recipe);

// Bytes per stored row of an uncompressed bitmap.
uint32_t Stride(int32_t width, uint16_t bits);

// Pseudo-random bytes (padding included) for `rows` rows of an uncompressed bitmap.
std::vector<uint8_t> RandomRows(uint32_t seed, int32_t width, int32_t rows, uint16_t bits);
std::vector<uint32_t> RandomPalette(uint32_t seed, size_t entries);

// Every format at odd widths, each escape of the compressed formats, headers and tables of every
// size, files cut short, sizes and offsets that lie: a few hundred files in all.
std::vector<BitmapRecipe> LoaderSamples();

}  // namespace velmora::samples

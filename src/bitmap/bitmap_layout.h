// Where everything lies in a Windows bitmap (.bmp) file: its headers read and every size and
// offset checked against the file and against the largest picture the caller takes, before a
// single pixel is decoded or any memory for pixels is asked for.
#pragma once

#include <cstdint>
#include <span>

namespace velmora::bitmap {

enum class BitmapCoding {
  kRgb,        // uncompressed; palette indices up to 8 bits, fixed colour layouts above
  kBitFields,  // uncompressed 16 or 32 bits with colour masks
  kRle8,       // run-length compressed, 8-bit indices
  kRle4,       // run-length compressed, 4-bit indices
};

struct BitmapLayout {
  int32_t width = 0;
  int32_t height = 0;  // always positive; see top_down
  bool top_down = false;
  uint16_t bit_count = 0;
  BitmapCoding coding = BitmapCoding::kRgb;
  uint64_t palette_offset = 0;      // start of the colour table in the file
  uint32_t palette_entries = 0;     // entries the pixels can use, all inside the file
  uint32_t palette_entry_size = 4;  // 3 after the old core header
  uint32_t red_mask = 0, green_mask = 0, blue_mask = 0;
  uint64_t pixel_offset = 0;
  uint64_t pixel_bytes = 0;  // bytes from pixel_offset that hold the pixels, all inside the file
  bool stream_cut_short = false;  // the file ends before the compressed size says
  uint64_t stride = 0;            // bytes per stored row of an uncompressed bitmap, padded to 4
};

// Throws std::runtime_error naming the first fault found, or when the picture has more than
// max_pixels pixels. The file must start with its 14-byte file header ("BM").
BitmapLayout ReadBitmapLayout(std::span<const uint8_t> file, uint64_t max_pixels);

}  // namespace velmora::bitmap

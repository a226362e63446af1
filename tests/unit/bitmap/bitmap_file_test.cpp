// Decoding .bmp files and refusing damaged or hostile ones before any pixel is read.
#include "bitmap/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

void Put16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A well-formed file with a 40-byte header; the pixel rows are given as they are stored.
struct BmpFile {
  int32_t width = 2;
  int32_t height = 2;
  uint16_t bits = 24;
  uint32_t compression = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  std::vector<uint32_t> masks;    // for bit fields
  std::vector<uint8_t> rows;

  std::vector<uint8_t> Bytes() const {
    const size_t header_end = 14 + 40 + masks.size() * 4;
    const size_t offset = header_end + palette.size() * 4;
    std::vector<uint8_t> bytes(offset + rows.size());
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<uint32_t>(width));
    Put32(bytes, 22, static_cast<uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bits);
    Put32(bytes, 30, compression);
    Put32(bytes, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < masks.size(); ++i) Put32(bytes, 54 + i * 4, masks[i]);
    for (size_t i = 0; i < palette.size(); ++i) Put32(bytes, header_end + i * 4, palette[i]);
    std::copy(rows.begin(), rows.end(), bytes.begin() + static_cast<ptrdiff_t>(offset));
    return bytes;
  }
};

// 2 x 2, 24 bits, bottom-up: bottom row blue, green; top row red, white.
BmpFile TwoByTwo() {
  BmpFile file;
  file.rows = {0xFF, 0, 0,    0,    0xFF, 0,    0, 0,  // bottom row, padded to 8 bytes
               0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  return file;
}

TEST(BitmapFile, DecodesEachSupportedFormat) {
  const BmpFile rgb24 = TwoByTwo();

  BmpFile top_down = rgb24;
  top_down.height = -2;  // rows stored top first

  BmpFile paletted4;
  paletted4.bits = 4;
  paletted4.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  paletted4.rows = {0x30, 0, 0, 0, 0x12, 0, 0, 0};  // bottom: blue, black; top: red, green

  BmpFile mono;
  mono.bits = 1;
  mono.palette = {0x000000, 0xFFFFFF};
  mono.rows = {0b0100'0000, 0, 0, 0, 0b1000'0000, 0, 0, 0};

  BmpFile rgb555;
  rgb555.bits = 16;
  rgb555.rows = {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0xFF, 0x7F};

  BmpFile fields565;
  fields565.bits = 16;
  fields565.compression = 3;
  fields565.masks = {0xF800, 0x07E0, 0x001F};
  fields565.rows = {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF};

  BmpFile rgb32;
  rgb32.bits = 32;
  rgb32.rows = {0xFF, 0, 0, 0xAA, 0, 0xFF, 0, 0xAA, 0, 0, 0xFF, 0xAA, 0xFF, 0xFF, 0xFF, 0xAA};

  struct Case {
    std::string name;
    BmpFile file;
    std::vector<uint32_t> top_down_pixels;
  };
  const std::vector<Case> cases = {
      {"24 bits", rgb24, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}},
      {"top-down", top_down, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}},
      {"4 bits", paletted4, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}},
      {"1 bit", mono, {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}},
      {"16 bits 5-5-5", rgb555, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}},
      {"16 bits 5-6-5", fields565, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}},
      {"32 bits, alpha ignored", rgb32, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes = c.file.Bytes();
    const Image image = DecodeBitmapFile(bytes);
    EXPECT_EQ(image.width, 2) << c.name;
    EXPECT_EQ(image.height, 2) << c.name;
    EXPECT_EQ(image.pixels, c.top_down_pixels) << c.name;
  }
}

TEST(BitmapFile, PaletteIndexPastTheTableIsBlack) {
  BmpFile file;
  file.bits = 8;
  file.width = 1;
  file.height = 1;
  file.palette = {0x123456};
  file.rows = {200, 0, 0, 0};
  EXPECT_EQ(DecodeBitmapFile(file.Bytes()).pixels, std::vector<uint32_t>{0});
}

TEST(BitmapFile, RefusesDamagedAndHostileFiles) {
  using Edit = void (*)(std::vector<uint8_t>&);
  struct Case {
    std::string name;
    Edit edit;
  };
  const std::vector<Case> cases = {
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"not a bitmap", [](std::vector<uint8_t>& b) { b = {'G', 'I', 'F', '8', '9', 'a'}; }},
      {"wrong signature", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
      {"truncated pixels", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
      {"truncated header", [](std::vector<uint8_t>& b) { b.resize(30); }},
      {"unknown header size", [](std::vector<uint8_t>& b) { Put32(b, 14, 41); }},
      {"zero width", [](std::vector<uint8_t>& b) { Put32(b, 18, 0); }},
      {"negative width", [](std::vector<uint8_t>& b) { Put32(b, 18, static_cast<uint32_t>(-2)); }},
      {"zero height", [](std::vector<uint8_t>& b) { Put32(b, 22, 0); }},
      {"most negative height", [](std::vector<uint8_t>& b) { Put32(b, 22, 0x80000000u); }},
      {"100000 x 100000",
       [](std::vector<uint8_t>& b) {
         Put32(b, 18, 100000);
         Put32(b, 22, 100000);
       }},
      {"wide enough to overflow 32-bit stride maths",
       [](std::vector<uint8_t>& b) { Put32(b, 18, 0x7FFFFFFF); }},
      {"two planes", [](std::vector<uint8_t>& b) { Put16(b, 26, 2); }},
      {"7 bits per pixel", [](std::vector<uint8_t>& b) { Put16(b, 28, 7); }},
      {"run-length compressed", [](std::vector<uint8_t>& b) { Put32(b, 30, 1); }},
      {"JPEG inside", [](std::vector<uint8_t>& b) { Put32(b, 30, 4); }},
      {"bit fields at 24 bits", [](std::vector<uint8_t>& b) { Put32(b, 30, 3); }},
      {"pixel offset past the end", [](std::vector<uint8_t>& b) { Put32(b, 10, 0xFFFFFFF0u); }},
      {"pixel offset inside the header", [](std::vector<uint8_t>& b) { Put32(b, 10, 20); }},
      {"more colours than the bit count allows",
       [](std::vector<uint8_t>& b) {
         Put16(b, 28, 1);
         Put32(b, 46, 3);
       }},
      {"colour table past the end",
       [](std::vector<uint8_t>& b) {
         Put16(b, 28, 8);
         Put32(b, 46, 256);
       }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = TwoByTwo().Bytes();
    c.edit(bytes);
    EXPECT_THROW(DecodeBitmapFile(bytes), std::runtime_error) << c.name;
  }
}

TEST(BitmapFile, AcceptsTheOldCoreHeader) {
  // 12-byte header, 1 x 1 at 8 bits, three-byte colour table entries.
  std::vector<uint8_t> bytes(14 + 12 + 3 * 2 + 4);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 10, 14 + 12 + 6);
  Put32(bytes, 14, 12);
  Put16(bytes, 18, 1);
  Put16(bytes, 20, 1);
  Put16(bytes, 22, 1);
  Put16(bytes, 24, 1);  // 1 bit: two entries
  bytes[26] = 0x00, bytes[27] = 0x00, bytes[28] = 0x00;
  bytes[29] = 0x10, bytes[30] = 0x20, bytes[31] = 0x30;
  bytes[32] = 0x80;
  EXPECT_EQ(DecodeBitmapFile(bytes).pixels, std::vector<uint32_t>{0x302010});
}

TEST(BitmapFile, PackedBitmapHasItsPixelsAfterTheColourTable) {
  BmpFile file;
  file.bits = 4;
  file.width = 1;
  file.height = 1;
  file.palette = {0x000000, 0x00FF00};
  file.rows = {0x10, 0, 0, 0};
  std::vector<uint8_t> bytes = file.Bytes();
  bytes.erase(bytes.begin(), bytes.begin() + 14);
  EXPECT_EQ(DecodePackedBitmap(bytes).pixels, std::vector<uint32_t>{0x00FF00});
  bytes.resize(bytes.size() - 1);
  EXPECT_THROW(DecodePackedBitmap(bytes), std::runtime_error);
}

}  // namespace
}  // namespace velmora

// The built-in pictures: the compiled bytes match resources/builtin, and decode to the dots.
#include "clock/builtin_pictures.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"

namespace velmora::clock {
namespace {

// Checks the built-in dots in three ways: the compiled bytes against the resource files, the bytes
// taken apart by a small reader kept here, and the same bytes read by the program's own decoder.
// Decode reads the header through Le16 and Le32 and returns a Dib4 with palette indices, so the
// palette and the grid can be checked apart from each other. The program's decoder gives finished
// colours instead, which are checked by their position. The tests share no state and can run in
// any order.
struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// Just enough of a reader for packed 4-bit bitmaps to check what they hold.
struct Dib4 {
  int32_t width = 0, height = 0;
  uint32_t image_size = 0;
  std::array<Rgb, 16> colours{};
  std::vector<std::vector<int>> rows;  // top to bottom, colour indices
};

// The top byte is made unsigned before its shift: as a promoted int, a value of 0x80 or more moved
// up 24 bits would reach the sign bit. The lower three bytes fit in an int.
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

Dib4 Decode(std::span<const uint8_t> bytes) {
  Dib4 dib;
  EXPECT_GE(bytes.size(), 40u + 64u);
  EXPECT_EQ(Le32(bytes, 0), 40u) << "header size";
  dib.width = static_cast<int32_t>(Le32(bytes, 4));
  dib.height = static_cast<int32_t>(Le32(bytes, 8));
  EXPECT_EQ(Le16(bytes, 12), 1) << "planes";
  EXPECT_EQ(Le16(bytes, 14), 4) << "bits per pixel";
  EXPECT_EQ(Le32(bytes, 16), 0u) << "compression";
  dib.image_size = Le32(bytes, 20);
  EXPECT_EQ(Le32(bytes, 24), 0u) << "x resolution";
  EXPECT_EQ(Le32(bytes, 28), 0u) << "y resolution";
  // Zero here means that the table is full, 16 entries for 4 bits a pixel, which is why the pixels
  // can be sought at a fixed 40 + 64 bytes.
  EXPECT_EQ(Le32(bytes, 32), 0u) << "colours used";
  for (size_t i = 0; i < 16; ++i) {
    const size_t at = 40 + 4 * i;
    // The table stores blue, green, red and a reserved byte, so the order is turned round to fill
    // Rgb.
    dib.colours[i] = {bytes[at + 2], bytes[at + 1], bytes[at]};
    EXPECT_EQ(bytes[at + 3], 0) << "reserved byte of colour " << i;
  }
  // Each row is padded to a multiple of 4 bytes. A width of 5 needs 20 bits, and (20 + 31) / 32 *
  // 4 gives 4 bytes; five such rows make the 20 bytes of image_size and 124 bytes in all.
  const size_t stride = (static_cast<size_t>(dib.width) * 4 + 31) / 32 * 4;
  EXPECT_EQ(bytes.size(), 40 + 64 + stride * dib.height);
  dib.rows.resize(dib.height);
  for (int32_t y = 0; y < dib.height; ++y) {
    // For the dots, row 0 is the last one stored and starts at 104 + 4 * 4 = 120.
    const size_t row_start = 40 + 64 + stride * (dib.height - 1 - y);  // bottom-up
    for (int32_t x = 0; x < dib.width; ++x) {
      // Two pixels share a byte, the left one in the high half. With a width of 5, pixel 4 is the
      // high half of the third byte and the low half is not read.
      const uint8_t pair = bytes[row_start + x / 2];
      dib.rows[y].push_back(x % 2 == 0 ? pair >> 4 : pair & 0x0f);
    }
  }
  return dib;
}

// Binary mode keeps the bytes from being translated as text. A file that cannot be opened fails
// the test with its path and gives an empty vector.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BuiltinPictures, CompiledBytesMatchTheResourceFiles) {
  const struct {
    BuiltinPicture item;
    const char* file;
  } items[] = {{BuiltinPicture::GreenDot, "plupp.dib"},
               {BuiltinPicture::YellowDot, "plupp1.dib"},
               {BuiltinPicture::RedDot, "plupp0.dib"}};
  for (const auto& entry : items) {
    const std::vector<uint8_t> file =
        ReadFile(std::string(VELMORA_SOURCE_DIR) + "/resources/builtin/" + entry.file);
    const std::span<const uint8_t> compiled = BuiltinPictureBytes(entry.item);
    // A span has no comparison of its own, so the bytes are copied into a vector.
    EXPECT_EQ(std::vector<uint8_t>(compiled.begin(), compiled.end()), file) << entry.file;
  }
}

TEST(BuiltinPictures, Names) {
  EXPECT_EQ(BuiltinPictureName(BuiltinPicture::GreenDot), "plupp.bmp");
  EXPECT_EQ(BuiltinPictureName(BuiltinPicture::YellowDot), "plupp1.bmp");
  EXPECT_EQ(BuiltinPictureName(BuiltinPicture::RedDot), "plupp0.bmp");
}

TEST(BuiltinPictures, DotsShareOneGridAndDifferInColour) {
  // Index 1 is the core, 2 the middle of each edge, 3 the pixels beside it and 7 the corners.
  const std::vector<std::vector<int>> grid = {
      {7, 3, 2, 3, 7}, {3, 1, 1, 1, 3}, {2, 1, 1, 1, 2}, {3, 1, 1, 1, 3}, {7, 3, 2, 3, 7}};
  const int shades[] = {255, 240, 202, 201, 81, 80};
  const struct {
    BuiltinPicture item;
    bool red, green;
  } dots[] = {{BuiltinPicture::GreenDot, false, true},
              {BuiltinPicture::YellowDot, true, true},
              {BuiltinPicture::RedDot, true, false}};
  for (const auto& dot : dots) {
    SCOPED_TRACE(std::string(BuiltinPictureName(dot.item)));
    const Dib4 dib = Decode(BuiltinPictureBytes(dot.item));
    EXPECT_EQ(dib.width, 5);
    EXPECT_EQ(dib.height, 5);
    EXPECT_EQ(dib.image_size, 20u);
    EXPECT_EQ(dib.rows, grid);
    EXPECT_EQ(dib.colours[0], (Rgb{255, 255, 255}));
    // Entry i takes shades[i - 1] in the channels the dot uses: entry 2 of the yellow dot is {240,
    // 240, 0}. The grid uses entries 1 to 3; 4 to 6 are checked only in the palette.
    for (int i = 1; i <= 6; ++i) {
      const int s = shades[i - 1];
      EXPECT_EQ(dib.colours[i], (Rgb{dot.red ? s : 0, dot.green ? s : 0, 0})) << i;
    }
    // Black corners are what drawing leaves transparent.
    for (int i = 7; i < 16; ++i) EXPECT_EQ(dib.colours[i], (Rgb{0, 0, 0})) << i;
  }
}

// The display layer turns these bytes into surfaces with the program's own bitmap decoder.
TEST(BuiltinPictures, ProgramDecoderReadsThemAsTheirColours) {
  const struct {
    BuiltinPicture item;
    uint32_t core, mid_edge, beside_mid;
  } dots[] = {{BuiltinPicture::GreenDot, 0x00ff00, 0x00f000, 0x00ca00},
              {BuiltinPicture::YellowDot, 0xffff00, 0xf0f000, 0xcaca00},
              {BuiltinPicture::RedDot, 0xff0000, 0xf00000, 0xca0000}};
  for (const auto& dot : dots) {
    SCOPED_TRACE(std::string(BuiltinPictureName(dot.item)));
    const bitmap::Image image = bitmap::DecodePackedBitmap(BuiltinPictureBytes(dot.item),
                                                           bitmap::kLargestBuiltinPicturePixels);
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.height, 5);
    for (int32_t y = 0; y < 5; ++y) {
      for (int32_t x = 0; x < 5; ++x) {
        // The three groups do not overlap, and what is left is the pixel beside an edge's middle:
        // (0,0) is a corner, (2,0) a middle, (1,0) beside it and (1,1) core.
        const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
        const bool mid_edge = (x == 2 && (y == 0 || y == 4)) || (y == 2 && (x == 0 || x == 4));
        const bool core = x >= 1 && x <= 3 && y >= 1 && y <= 3;
        const uint32_t expected = corner     ? 0u
                                  : core     ? dot.core
                                  : mid_edge ? dot.mid_edge
                                             : dot.beside_mid;
        EXPECT_EQ(image.At(x, y), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace velmora::clock

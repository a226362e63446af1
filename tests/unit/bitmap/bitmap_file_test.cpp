// Decoding .bmp files and refusing damaged or hostile ones before any pixel is read.
#include "bitmap/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/bitmap_samples.h"

namespace velmora::bitmap {
namespace {

using samples::BitmapRecipe;
using samples::WriteBitmap;

constexpr uint64_t kLimit = 1 << 20;

// 2 x 2, 24 bits, bottom-up: bottom row blue, green; top row red, white.
BitmapRecipe TwoByTwo() {
  BitmapRecipe recipe;
  recipe.width = recipe.height = 2;
  recipe.pixels = {0xFF, 0, 0,    0,    0xFF, 0,    0, 0,  // bottom row, padded to 8 bytes
                   0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  return recipe;
}

// Pixels of a decoded file, or nothing when it is refused.
std::optional<std::vector<uint32_t>> Decoded(const BitmapRecipe& recipe, uint64_t limit = kLimit) {
  try {
    return DecodeBitmapFile(WriteBitmap(recipe), limit).pixels;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

TEST(BitmapFile, DecodesEachSupportedFormat) {
  const BitmapRecipe rgb24 = TwoByTwo();

  BitmapRecipe top_down = rgb24;
  top_down.height = -2;  // rows stored top first

  BitmapRecipe paletted4 = rgb24;
  paletted4.bits = 4;
  paletted4.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  paletted4.colours_used = 4;
  paletted4.pixels = {0x30, 0, 0, 0, 0x12, 0, 0, 0};  // bottom: blue, black; top: red, green

  BitmapRecipe mono = rgb24;
  mono.bits = 1;
  mono.palette = {0x000000, 0xFFFFFF};
  mono.pixels = {0b0100'0000, 0, 0, 0, 0b1000'0000, 0, 0, 0};

  BitmapRecipe rgb555 = rgb24;
  rgb555.bits = 16;
  rgb555.pixels = {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0xFF, 0x7F};

  BitmapRecipe fields565 = rgb555;
  fields565.compression = samples::kBitFields;
  fields565.masks = {0xF800, 0x07E0, 0x001F};
  fields565.pixels = {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF};

  BitmapRecipe alpha_fields = fields565;  // the fourth mask, alpha, is not drawn
  alpha_fields.compression = samples::kAlphaBitFields;
  alpha_fields.masks.push_back(0);

  BitmapRecipe v5_fields = fields565;  // the masks inside the header
  v5_fields.header_size = 124;

  BitmapRecipe rgb32 = rgb24;
  rgb32.bits = 32;
  rgb32.pixels = {0xFF, 0, 0, 0xAA, 0, 0xFF, 0, 0xAA, 0, 0, 0xFF, 0xAA, 0xFF, 0xFF, 0xFF, 0xAA};

  BitmapRecipe core = mono;
  core.header_size = 12;

  struct Case {
    std::string name;
    BitmapRecipe file;
    std::vector<uint32_t> top_down_pixels;
  };
  const std::vector<uint32_t> picture = {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00};
  const std::vector<Case> cases = {
      {"24 bits", rgb24, picture},
      {"top-down", top_down, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}},
      {"4 bits", paletted4, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}},
      {"1 bit", mono, {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}},
      {"core header, three-byte colours", core, {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}},
      {"16 bits 5-5-5", rgb555, picture},
      {"16 bits 5-6-5", fields565, picture},
      {"alpha bit fields", alpha_fields, picture},
      {"masks in a V5 header", v5_fields, picture},
      {"32 bits, alpha ignored", rgb32, picture},
  };
  for (const Case& c : cases) {
    const Image image = DecodeBitmapFile(WriteBitmap(c.file), kLimit);
    EXPECT_EQ(image.width, 2) << c.name;
    EXPECT_EQ(image.height, 2) << c.name;
    EXPECT_EQ(image.pixels, c.top_down_pixels) << c.name;
  }
}

// Colour channels narrower than 8 bits go to the top of the byte and repeat once below; wider
// ones keep their top 8 bits.
TEST(BitmapFile, WidensAndNarrowsColourChannels) {
  BitmapRecipe recipe;
  recipe.width = 2;
  recipe.bits = 32;
  recipe.compression = samples::kBitFields;
  struct Case {
    const char* name;
    std::vector<uint32_t> masks;
    uint32_t left, right;
    std::vector<uint32_t> pixels;
  };
  const std::vector<Case> cases = {
      {"3-3-2", {0xE0, 0x1C, 0x03}, 0xFF, 0b110'011'10, {0xFCFCF0, 0xD86CA0}},
      {"10 bits each",
       {0x3FF00000, 0xFFC00, 0x3FF},
       0x3FFFFFFF,
       0x3FF << 20 | 0x203,
       {0xFFFFFF, 0xFF0080}},
      {"one bit each", {4, 2, 1}, 7, 5, {0xC0C0C0, 0xC000C0}},
      {"no masks", {0, 0, 0}, 0xFFFFFFFF, 0x12345678, {0, 0}},
  };
  for (const Case& c : cases) {
    recipe.masks = c.masks;
    recipe.pixels.assign(8, 0);
    for (int i = 0; i < 4; ++i) {
      recipe.pixels[i] = static_cast<uint8_t>(c.left >> (8 * i));
      recipe.pixels[4 + i] = static_cast<uint8_t>(c.right >> (8 * i));
    }
    EXPECT_EQ(Decoded(recipe), c.pixels) << c.name;
  }
}

// Sizes and offsets the headers state, taken as the system's loader takes them.
TEST(BitmapFile, ReadsTheColourTableAndPixelsWhereTheHeadersSay) {
  // 3 x 1 at 8 bits: indices 0, 1, 2; three bytes of pixels and one of padding.
  BitmapRecipe base;
  base.width = 3;
  base.bits = 8;
  base.palette = {0x111111, 0x222222, 0x333333};
  base.colours_used = 3;
  base.pixels = {0, 1, 2, 0xEE};
  using Edit = std::function<void(BitmapRecipe&)>;
  struct Case {
    std::string name;
    Edit edit;
    std::optional<std::vector<uint32_t>> pixels;
  };
  const std::optional<std::vector<uint32_t>> refused;
  const std::vector<Case> cases = {
      {"as written", [](BitmapRecipe&) {}, std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"index past a short table is black", [](BitmapRecipe& s) { s.pixels[2] = 200; },
       std::vector<uint32_t>{0x111111, 0x222222, 0}},
      {"longer table than 8 bits reach: the first 256 count",
       [](BitmapRecipe& s) {
         s.palette.resize(300, 0x444444);
         s.colours_used = 300;
       },
       std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"colour table past the end of the file", [](BitmapRecipe& s) { s.colours_used = 256; },
       refused},
      {"offset 0: pixels follow the table", [](BitmapRecipe& s) { s.pixel_offset = 0; },
       std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"offset 14: pixels follow the table", [](BitmapRecipe& s) { s.pixel_offset = 14; },
       std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"offset into the file header", [](BitmapRecipe& s) { s.pixel_offset = 13; }, refused},
      {"offset into the colour table is taken as it is",
       [](BitmapRecipe& s) { s.pixel_offset = 14 + 40 + 4; },  // entry 1's bytes: 0x22 0x22 0x22
       std::vector<uint32_t>{0, 0, 0}},
      {"gap before the pixels", [](BitmapRecipe& s) { s.gap = 6; },
       std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"sizes that lie are ignored",
       [](BitmapRecipe& s) {
         s.file_size = 0xFFFFFFFF;
         s.size_image = 1;
       },
       std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"last row's padding missing", [](BitmapRecipe& s) { s.cut = WriteBitmap(s).size() - 1; },
       std::vector<uint32_t>{0x111111, 0x222222, 0x333333}},
      {"last pixel missing", [](BitmapRecipe& s) { s.cut = WriteBitmap(s).size() - 2; }, refused},
      {"offset past the end", [](BitmapRecipe& s) { s.pixel_offset = 5000; }, refused},
  };
  for (const Case& c : cases) {
    BitmapRecipe recipe = base;
    c.edit(recipe);
    EXPECT_EQ(Decoded(recipe), c.pixels) << c.name;
  }
}

TEST(BitmapFile, RefusesDamagedAndHostileFiles) {
  using Edit = std::function<void(BitmapRecipe&)>;
  struct Case {
    std::string name;
    Edit edit;
  };
  const std::vector<Case> cases = {
      {"empty", [](BitmapRecipe& s) { s.cut = 0; }},
      {"truncated header", [](BitmapRecipe& s) { s.cut = 30; }},
      {"truncated pixels", [](BitmapRecipe& s) { s.cut = WriteBitmap(s).size() - 3; }},
      {"unknown header size", [](BitmapRecipe& s) { s.header_size = 41; }},
      {"52-byte header", [](BitmapRecipe& s) { s.header_size = 52; }},
      {"OS/2 2.x header", [](BitmapRecipe& s) { s.header_size = 64; }},
      {"zero width", [](BitmapRecipe& s) { s.width = 0; }},
      {"negative width", [](BitmapRecipe& s) { s.width = -2; }},
      {"zero height", [](BitmapRecipe& s) { s.height = 0; }},
      {"most negative height", [](BitmapRecipe& s) { s.height = INT32_MIN; }},
      {"100000 x 100000",
       [](BitmapRecipe& s) {
         s.width = 100000;
         s.height = 100000;
       }},
      {"wide enough to overflow 32-bit stride maths", [](BitmapRecipe& s) { s.width = INT32_MAX; }},
      {"two planes", [](BitmapRecipe& s) { s.planes = 2; }},
      {"7 bits per pixel", [](BitmapRecipe& s) { s.bits = 7; }},
      {"16 bits in a core header",
       [](BitmapRecipe& s) {
         s.header_size = 12;
         s.bits = 16;
       }},
      {"RLE8 at 24 bits", [](BitmapRecipe& s) { s.compression = samples::kRle8; }},
      {"RLE4 at 8 bits",
       [](BitmapRecipe& s) {
         s.compression = samples::kRle4;
         s.bits = 8;
       }},
      {"JPEG inside", [](BitmapRecipe& s) { s.compression = 4; }},
      {"bit fields at 24 bits",
       [](BitmapRecipe& s) {
         s.compression = samples::kBitFields;
         s.masks = {0xFF0000, 0xFF00, 0xFF};
       }},
      {"a mask with a gap",
       [](BitmapRecipe& s) {
         s.bits = 32;
         s.compression = samples::kBitFields;
         s.masks = {0xFF00FF, 0xFF00, 0};
       }},
      {"pixel offset past the end", [](BitmapRecipe& s) { s.pixel_offset = 0xFFFFFFF0u; }},
      {"pixel offset inside the file header", [](BitmapRecipe& s) { s.pixel_offset = 1; }},
  };
  for (const Case& c : cases) {
    BitmapRecipe recipe = TwoByTwo();
    c.edit(recipe);
    EXPECT_EQ(Decoded(recipe), std::nullopt) << c.name;
  }
  const std::vector<uint8_t> not_a_bitmap = {'G', 'I', 'F', '8', '9', 'a'};
  EXPECT_THROW(DecodeBitmapFile(not_a_bitmap, kLimit), std::runtime_error);
  std::vector<uint8_t> wrong_signature = WriteBitmap(TwoByTwo());
  wrong_signature[0] = 'X';
  EXPECT_THROW(DecodeBitmapFile(wrong_signature, kLimit), std::runtime_error);
}

TEST(BitmapFile, RefusesPicturesLargerThanTheCallersLimit) {
  BitmapRecipe rle;  // a few bytes that describe 60000 x 60000 pixels
  rle.width = rle.height = 60000;
  rle.bits = 8;
  rle.compression = samples::kRle8;
  rle.palette = {0xFFFFFF};
  rle.colours_used = 1;
  rle.pixels = {0, 1};
  EXPECT_EQ(Decoded(rle), std::nullopt);
  rle.width = rle.height = 1024;
  EXPECT_EQ(Decoded(rle, 1024 * 1024 - 1), std::nullopt);
  ASSERT_TRUE(Decoded(rle, 1024 * 1024));
  EXPECT_EQ(Decoded(rle, 1024 * 1024)->size(), 1024u * 1024u);

  BitmapRecipe uncompressed = TwoByTwo();
  EXPECT_EQ(Decoded(uncompressed, 3), std::nullopt);
  EXPECT_TRUE(Decoded(uncompressed, 4));
}

TEST(BitmapFile, PackedBitmapHasItsPixelsAfterTheColourTable) {
  BitmapRecipe recipe;
  recipe.bits = 4;
  recipe.palette = {0x000000, 0x00FF00};
  recipe.colours_used = 2;
  recipe.pixels = {0x10, 0, 0, 0};
  std::vector<uint8_t> bytes = WriteBitmap(recipe);
  bytes.erase(bytes.begin(), bytes.begin() + 14);
  EXPECT_EQ(DecodePackedBitmap(bytes, kLimit).pixels, std::vector<uint32_t>{0x00FF00});
  bytes.resize(bytes.size() - 4);
  EXPECT_THROW(DecodePackedBitmap(bytes, kLimit), std::runtime_error);
}

}  // namespace
}  // namespace velmora::bitmap

// Dimming: the brightness's range, each format's floor, the built-in dots and a 24-bit picture at
// 10, 50 and 100 percent, and that no pixel a format shows becomes its black (the colour key).
#include "bitmap/dimming.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"
#include "clock/builtin_pictures.h"
#include "support/bitmap_writer.h"

namespace velmora::bitmap {
namespace {

constexpr ChannelFloor kEightBits{1, 1, 1};
constexpr ChannelFloor kFiveSixFive{8, 4, 8};

// Shown (not the colour key) in a format with this floor.
bool Shown(uint32_t pixel, ChannelFloor floor) {
  return (pixel >> 16 & 0xFF) >= floor.red || (pixel >> 8 & 0xFF) >= floor.green ||
         (pixel & 0xFF) >= floor.blue;
}

TEST(Brightness, TheFilesValueIsTakenWithinTenToAHundred) {
  const struct {
    int32_t file, drawn;
  } cases[] = {{0, 10},
               {5, 10},
               {-1, 10},
               {9, 10},
               {10, 10},
               {11, 11},
               {50, 50},
               {99, 99},
               {100, 100},
               {101, 100},
               {150, 100},
               {std::numeric_limits<int32_t>::min(), 10},
               {std::numeric_limits<int32_t>::max(), 100}};
  for (const auto& c : cases) EXPECT_EQ(ClampedBrightness(c.file), c.drawn) << c.file;
}

TEST(ChannelFloors, FromBitCountsAndMasks) {
  EXPECT_EQ(FloorOfMasks(0xFF0000, 0x00FF00, 0x0000FF), kEightBits);
  EXPECT_EQ(FloorOfMasks(0xF800, 0x07E0, 0x001F), kFiveSixFive);
  EXPECT_EQ(FloorOfMasks(0x7C00, 0x03E0, 0x001F), (ChannelFloor{8, 8, 8}));
  EXPECT_EQ(FloorOfMasks(0x3FF00000, 0x000FFC00, 0x000003FF), kEightBits) << "10 bits a channel";
  EXPECT_EQ(FloorOfMasks(0, 0, 0), kEightBits) << "a palette has no masks";
}

TEST(DimmedPixel, TableOfCases) {
  const struct {
    uint32_t pixel;
    int32_t percent;
    ChannelFloor floor;
    uint32_t dimmed;
  } cases[] = {
      {0xFFFFFF, 100, kEightBits, 0xFFFFFF},
      {0xFFFFFF, 50, kEightBits, 0x808080},  // 127.5 rounds up
      {0xFFFFFF, 10, kEightBits, 0x1A1A1A},  // 25.5 rounds up
      {0x000000, 10, kEightBits, 0x000000},  // black stays black
      {0x000000, 50, kFiveSixFive, 0x000000},
      {0x010101, 100, kEightBits, 0x010101},
      {0x010101, 50, kEightBits, 0x010101},  // 0.5 rounds up
      {0x010101, 10, kEightBits, 0x010101},  // 0.1 would be the key: kept at the floor
      {0x030100, 10, kEightBits, 0x010100},  // only the channels that showed are kept
      {0x04FF00, 10, kEightBits, 0x011A00},
      {0x804020, 50, kEightBits, 0x402010},
      {0x804020, 10, kEightBits, 0x0D0603},
      {0x080408, 10, kFiveSixFive, 0x080408},  // the darkest 5-6-5 grey stays itself
      {0x280000, 10, kFiveSixFive, 0x080000},  // 4 would be 0 in five bits
      {0x000700, 50, kFiveSixFive, 0x000400},  // 4 is green's floor
      {0x010101, 10, kFiveSixFive, 0x000000},  // the key already: dimmed like any other
      {0x28FF00, 10, kFiveSixFive, 0x081A00},  // red at its floor beside a bright green
      {0x070307, 100, kFiveSixFive, 0x070307},
      {0xAB123456, 50, kEightBits, 0xAB091A2B},  // the top byte is kept
      {0xFFFFFF, 0, kEightBits, 0x1A1A1A},       // out of range: at 10
      {0xFFFFFF, 150, kEightBits, 0xFFFFFF},     // at 100
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DimmedPixel(c.pixel, c.percent, c.floor), c.dimmed)
        << std::hex << c.pixel << " at " << std::dec << c.percent << "%";
  }
  EXPECT_EQ(DimmedColour(kWhite, 50), (Colour{128, 128, 128}));
}

// Over every value of a channel and every brightness: never brighter, never darker for a brighter
// setting, and no channel the format shows ever below its floor.
TEST(DimmedPixel, NeverBrighterMonotonicAndNeverTheKey) {
  for (const ChannelFloor floor : {kEightBits, kFiveSixFive}) {
    for (uint32_t value = 0; value <= 255; ++value) {
      const uint32_t grey = value << 16 | value << 8 | value;
      const uint32_t mixed = value << 16 | (255 - value) << 8 | value / 2;
      for (const uint32_t pixel : {grey, mixed, value << 16, value << 8, value}) {
        uint32_t last = 0;
        for (int32_t percent = kDimmestPercent; percent <= kFullPercent; ++percent) {
          const uint32_t dimmed = DimmedPixel(pixel, percent, floor);
          for (int shift : {0, 8, 16}) {
            EXPECT_LE(dimmed >> shift & 0xFF, pixel >> shift & 0xFF);
            EXPECT_GE(dimmed >> shift & 0xFF, last >> shift & 0xFF);
          }
          EXPECT_EQ(Shown(dimmed, floor), Shown(pixel, floor))
              << std::hex << pixel << " at " << std::dec << percent;
          last = dimmed;
        }
      }
    }
  }
}

struct Rgb {
  uint8_t red, green, blue;
};
uint32_t Pixel(Rgb c) {
  return uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
}

// The dots' colours: the core, the rims and the black corners, with what they become.
TEST(DimmedBuiltinPictures, EveryColourAtTenFiftyAndAHundred) {
  const struct {
    clock::BuiltinPicture item;
    uint32_t core, mid_edge, beside;  // indices 1, 2, 3 of the dots' table
  } dots[] = {{clock::BuiltinPicture::GreenDot, 0x00FF00, 0x00F000, 0x00CA00},
              {clock::BuiltinPicture::YellowDot, 0xFFFF00, 0xF0F000, 0xCACA00},
              {clock::BuiltinPicture::RedDot, 0xFF0000, 0xF00000, 0xCA0000}};
  // 255, 240 and 202 at 50 % and 10 %, rounded half up.
  const auto scaled = [](uint32_t colour, uint32_t from, uint32_t to) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16})
      if ((colour >> shift & 0xFF) == from) out |= to << shift;
    return out;
  };
  for (const auto& dot : dots) {
    const Image picture =
        DecodePackedBitmap(clock::BuiltinPictureBytes(dot.item), kLargestBuiltinPicturePixels);
    ASSERT_EQ(picture.pixels.size(), 25u);
    const uint32_t corner = 0, core = dot.core, edge = dot.mid_edge, side = dot.beside;
    const std::vector<uint32_t> grid = {corner, side, edge, side, corner,  //
                                        side,   core, core, core, side,    //
                                        edge,   core, core, core, edge,    //
                                        side,   core, core, core, side,    //
                                        corner, side, edge, side, corner};
    ASSERT_EQ(picture.pixels, grid) << "the dot as decoded";
    const struct {
      int32_t percent;
      uint32_t core, edge, side;
    } expected[] = {
        {100, core, edge, side},
        {50, scaled(core, 255, 128), scaled(edge, 240, 120), scaled(side, 202, 101)},
        {10, scaled(core, 255, 26), scaled(edge, 240, 24), scaled(side, 202, 20)},
    };
    for (const auto& e : expected) {
      const Image dimmed = Dimmed(picture, e.percent, kFiveSixFive);
      const std::vector<uint32_t> want = {0,      e.side, e.edge, e.side, 0,       //
                                          e.side, e.core, e.core, e.core, e.side,  //
                                          e.edge, e.core, e.core, e.core, e.edge,  //
                                          e.side, e.core, e.core, e.core, e.side,  //
                                          0,      e.side, e.edge, e.side, 0};
      EXPECT_EQ(dimmed.pixels, want)
          << "item " << static_cast<int>(dot.item) << " at " << e.percent << "%";
      EXPECT_EQ(dimmed.width, 5);
      EXPECT_EQ(dimmed.height, 5);
    }
  }
}

TEST(DimmedPicture, TwentyFourBitFileAtTenFiftyAndAHundred) {
  const struct {
    Rgb colour;
    Rgb at50, at10;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},  // never the key
      {{255, 255, 255}, {128, 128, 128}, {26, 26, 26}},
      {{2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
      {{4, 5, 6}, {2, 3, 3}, {1, 1, 1}},
      {{100, 0, 200}, {50, 0, 100}, {10, 0, 20}},
      {{15, 14, 1}, {8, 7, 1}, {2, 1, 1}},
      {{0, 128, 0}, {0, 64, 0}, {0, 13, 0}},
  };
  std::vector<uint32_t> pixels;
  for (const auto& c : cases) pixels.push_back(Pixel(c.colour));
  const int width = static_cast<int>(pixels.size());
  // Two rows, the second the first reversed, so the rows' order and padding play their part.
  std::vector<uint32_t> rows = pixels;
  rows.insert(rows.end(), pixels.rbegin(), pixels.rend());
  const std::vector<uint8_t> file = test_support::BitmapFileBytes(width, 2, rows);
  const Image picture = DecodeBitmapFile(file, 1000);
  ASSERT_EQ(picture.pixels, rows);
  EXPECT_EQ(Dimmed(picture, 100).pixels, rows);
  for (const int32_t percent : {50, 10}) {
    std::vector<uint32_t> row;
    for (const auto& c : cases) row.push_back(Pixel(percent == 50 ? c.at50 : c.at10));
    std::vector<uint32_t> want = row;
    want.insert(want.end(), row.rbegin(), row.rend());
    EXPECT_EQ(Dimmed(picture, percent).pixels, want) << percent << "%";
  }
}

}  // namespace
}  // namespace velmora::bitmap

// Enlarging pictures by whole multiples: the pixels of each block, the sizes, and the limit that
// a picture enlarged must stay within.
#include "bitmap/image_enlargement.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace velmora::bitmap {
namespace {

// 3 x 2, every pixel different, so that a block taken from the wrong pixel shows.
Image ThreeByTwo() {
  return {3, 2, {0x000001, 0x000002, 0x000003, 0x000010, 0x000020, 0x000030}};
}

TEST(ImageEnlargement, EachPixelBecomesASquareBlock) {
  const Image enlarged = EnlargedImage(ThreeByTwo(), 2);
  ASSERT_EQ(enlarged.width, 6);
  ASSERT_EQ(enlarged.height, 4);
  const std::vector<uint32_t> expected = {
      0x01, 0x01, 0x02, 0x02, 0x03, 0x03,  //
      0x01, 0x01, 0x02, 0x02, 0x03, 0x03,  //
      0x10, 0x10, 0x20, 0x20, 0x30, 0x30,  //
      0x10, 0x10, 0x20, 0x20, 0x30, 0x30,
  };
  EXPECT_EQ(enlarged.pixels, expected);
}

TEST(ImageEnlargement, EveryPixelOfALargerMultipleComesFromItsSourcePixel) {
  const Image source = ThreeByTwo();
  for (int32_t m : {1, 3, 5}) {
    SCOPED_TRACE(m);
    const Image enlarged = EnlargedImage(source, m);
    ASSERT_EQ(enlarged.width, 3 * m);
    ASSERT_EQ(enlarged.height, 2 * m);
    ASSERT_EQ(enlarged.pixels.size(), static_cast<size_t>(6 * m * m));
    for (int32_t y = 0; y < enlarged.height; ++y)
      for (int32_t x = 0; x < enlarged.width; ++x)
        ASSERT_EQ(enlarged.At(x, y), source.At(x / m, y / m)) << x << "," << y;
  }
}

TEST(ImageEnlargement, RefusesWhatCannotBeEnlarged) {
  EXPECT_THROW(EnlargedImage(ThreeByTwo(), 0), std::invalid_argument);
  EXPECT_THROW(EnlargedImage(ThreeByTwo(), -2), std::invalid_argument);
  Image short_of_pixels = ThreeByTwo();
  short_of_pixels.pixels.pop_back();
  EXPECT_THROW(EnlargedImage(short_of_pixels, 2), std::invalid_argument);
  // A side past 32 bits is refused before any memory is asked for: the pixels are never read.
  Image wide{std::numeric_limits<int32_t>::max() / 2 + 1, 0, {}};
  EXPECT_THROW(EnlargedImage(wide, 2), std::length_error);
}

TEST(ImageEnlargement, TheMultipleIsCutToTheLargestThatStaysWithinTheLimit) {
  const Image ten{10, 10, std::vector<uint32_t>(100, 7)};
  struct Case {
    int32_t wanted;
    uint64_t max_pixels;
    int32_t taken;
  } const cases[] = {
      {2, 400, 2},  // exactly at the limit
      {3, 899, 2},  // 3 times would be 900
      {5, 2500, 5},     {5, 2499, 4},
      {4, 399, 1},  // not even twice: the picture stays as it is, never smaller
      {4, 50, 1},   // the picture is already beyond the limit
      {1, 1u << 30, 1}, {0, 1u << 30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wanted << " within " << c.max_pixels);
    EXPECT_EQ(FittingMultiple(ten, c.wanted, c.max_pixels), c.taken);
    const Image enlarged = EnlargedWithin(ten, c.wanted, c.max_pixels);
    EXPECT_EQ(enlarged.width, 10 * c.taken);
    EXPECT_EQ(enlarged.height, 10 * c.taken);
  }
}

TEST(ImageEnlargement, TheLimitsArithmeticCannotWrap) {
  // A picture whose enlarged pixel count would pass 64 bits, with no limit to speak of: the
  // multiple is still cut to keep each side within 32 bits.
  const Image tall{1, std::numeric_limits<int32_t>::max() / 3, {}};
  EXPECT_EQ(FittingMultiple(tall, 5, std::numeric_limits<uint64_t>::max()), 3);
  const Image huge{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), {}};
  EXPECT_EQ(FittingMultiple(huge, 5, std::numeric_limits<uint64_t>::max()), 1);
}

}  // namespace
}  // namespace velmora::bitmap

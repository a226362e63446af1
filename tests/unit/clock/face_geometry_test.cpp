// Angles and the cosine table of the full-screen clock face.
#include "clock/face_geometry.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/rounding.h"

namespace velmora::clock {
namespace {

// A full turn is 256 steps, so 64 is a quarter turn. The values 1 and -1 must be exact; the zeros
// and sqrt(0.5) get a tolerance because pi has no exact double, and a computed cosine of a quarter
// turn comes out near 6e-17.
TEST(CosineTable, QuarterTurnsAndWrapping) {
  EXPECT_EQ(TableCos(0), 1.0);
  EXPECT_EQ(TableSin(64), 1.0);
  EXPECT_EQ(TableCos(128), -1.0);
  EXPECT_EQ(TableSin(192), -1.0);
  EXPECT_NEAR(TableSin(0), 0.0, 1e-15);
  EXPECT_NEAR(TableCos(64), 0.0, 1e-15);
  EXPECT_NEAR(TableSin(32), std::sqrt(0.5), 1e-15);
  // Angles past a turn or below zero read the same entries.
  for (int k : {0, 5, 64, 200, 255}) {
    EXPECT_EQ(TableCos(k + 256), TableCos(k)) << k;
    EXPECT_EQ(TableSin(k + 512), TableSin(k)) << k;
    // k - 256 runs from -256 to -1 here; the remainder operator alone would keep the sign and give
    // a negative index.
    EXPECT_EQ(TableCos(k - 256), TableCos(k)) << k;
    EXPECT_EQ(TableSin(k - 256), TableSin(k)) << k;
  }
}

TEST(CirclePoint, ZeroPointsUpAndAnglesGrowClockwise) {
  struct Case {
    int32_t k;
    int32_t x;
    int32_t y;
  };
  const Case cases[] = {{0, 400, 100}, {64, 600, 300}, {128, 400, 500}, {192, 200, 300}};
  for (const Case& c : cases) {
    // Screen y grows downwards, so angle 0 gives y = 300 - 200 = 100.
    const ChainPoint p = CirclePoint(400, 300, 200, c.k);
    EXPECT_EQ(RoundHalfEven(p.X), c.x) << c.k;
    EXPECT_EQ(RoundHalfEven(p.Y), c.y) << c.k;
  }
}

TEST(FaceAngles, NumeralsSitOnTwelveEvenSteps) {
  // Numeral i stands at i * 256 / 12, rounded: 1 gives 21.33 and so 21, 2 gives 42.67 and so 43.
  // XII comes to a whole turn, 256, and must read as 0.
  const int32_t expected[] = {21, 43, 64, 85, 107, 128, 149, 171, 192, 213, 235, 0};
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(NumeralAngle(i), expected[i - 1]) << i;
}

TEST(FaceAngles, HourHandWrapsOverTwentyFourHours) {
  struct Case {
    int hour;
    int minute;
    int32_t angle;
  };
  // 3:30 is 3.5 * 256 / 12 = 74.67, so 75. 11:59 gives 255.64, which becomes 256 only by rounding,
  // so the wrap to 0 has to hold after rounding too.
  const Case cases[] = {{3, 0, 64}, {15, 0, 64}, {11, 59, 0}, {12, 0, 0},   {23, 59, 0},
                        {0, 0, 0},  {13, 0, 21}, {3, 30, 75}, {10, 10, 217}};
  for (const Case& c : cases) {
    EXPECT_EQ(HourAngle(c.hour, c.minute), c.angle) << c.hour << ":" << c.minute;
  }
}

TEST(FaceAngles, MinuteAndSecondHandsShareTheirStep) {
  struct Case {
    int value;
    int32_t angle;
  };
  // A step is 256 / 60: 10 gives 42.67 and so 43, and 59 gives 251.73 and so 252, short of a whole
  // turn.
  const Case cases[] = {{0, 0}, {10, 43}, {15, 64}, {30, 128}, {45, 192}, {59, 252}};
  for (const Case& c : cases) {
    EXPECT_EQ(MinuteAngle(c.value), c.angle) << c.value;
    EXPECT_EQ(SecondAngle(c.value), c.angle) << c.value;
  }
}

TEST(RomanNumeral, OneToTwelve) {
  const char* expected[] = {"I",   "II",   "III", "IV", "V",  "VI",
                            "VII", "VIII", "IX",  "X",  "XI", "XII"};
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(RomanNumeral(i), expected[i - 1]) << i;
  EXPECT_THROW(RomanNumeral(0), std::out_of_range);
  EXPECT_THROW(RomanNumeral(13), std::out_of_range);
}

}  // namespace
}  // namespace velmora::clock

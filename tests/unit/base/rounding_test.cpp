// The program's one rounding: halves to the even neighbour, whatever the FPU's mode.
#include "base/rounding.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int32_t expected;
  };
  const Case cases[] = {
      {0.5, 0},       {1.5, 2},     {2.5, 2},          {-0.5, 0},          {-1.5, -2},
      {-2.5, -2},     {400.5, 400}, {300.5, 300},      {401.5, 402},       {2.4999999, 2},
      {2.5000001, 3}, {-2.6, -3},   {-2.4, -2},        {0.0, 0},           {-0.0, 0},
      {-1.2, -1},     {597.0, 597}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {NAN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// Drawing layers may leave the FPU in another rounding mode; pixel positions must not move.
TEST(RoundHalfEven, IgnoresTheFpuRoundingMode) {
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    const int32_t results[] = {RoundHalfEven(2.5), RoundHalfEven(3.5), RoundHalfEven(-2.5),
                               RoundHalfEven(2.7), RoundHalfEven(-2.7)};
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(results[0], 2) << mode;
    EXPECT_EQ(results[1], 4) << mode;
    EXPECT_EQ(results[2], -2) << mode;
    EXPECT_EQ(results[3], 3) << mode;
    EXPECT_EQ(results[4], -3) << mode;
  }
}

}  // namespace
}  // namespace velmora

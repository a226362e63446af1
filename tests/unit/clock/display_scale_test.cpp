// The display scale taken from a monitor's dots per inch: the factor for lengths, the whole
// multiple for pictures, the system's odd answers, and the target's amplitude at scale.
#include "clock/display_scale.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace velmora::clock {
namespace {

struct ScaleCase {
  int32_t dpi;
  int32_t taken_dpi;
  double factor;
  int32_t multiple;
};

TEST(DisplayScale, FactorAndPictureMultipleFollowTheDpiWithinItsRange) {
  const ScaleCase cases[] = {
      {0, 96, 1.0, 1},  // a system that could not say
      {-5, 96, 1.0, 1},          {std::numeric_limits<int32_t>::min(), 96, 1.0, 1},
      {96, 96, 1.0, 1},          {120, 120, 1.25, 1},  // 125 %: rounds down
      {143, 143, 143.0 / 96, 1}, {144, 144, 1.5, 2},   // a half rounds up
      {168, 168, 1.75, 2},       {192, 192, 2.0, 2},
      {240, 240, 2.5, 3},        {480, 480, 5.0, 5},
      {481, 480, 5.0, 5},  // beyond 500 %
      {10000, 480, 5.0, 5},      {std::numeric_limits<int32_t>::max(), 480, 5.0, 5},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.dpi);
    const DisplayScale scale = ScaleForDpi(c.dpi);
    EXPECT_EQ(scale.dpi, c.taken_dpi);
    EXPECT_EQ(scale.factor, c.factor);
    EXPECT_EQ(scale.picture_multiple, c.multiple);
  }
}

TEST(DisplayScale, NinetySixDpiIsTheScaleThatChangesNothing) {
  EXPECT_EQ(ScaleForDpi(96), kUnscaled);
  EXPECT_EQ(kUnscaled.factor, 1.0);
  EXPECT_EQ(kUnscaled.picture_multiple, 1);
}

TEST(DisplayScale, AmplitudeIsScaledAndRoundedButNeverMadeALengthWhenItIsNone) {
  struct Case {
    int32_t amplitude, dpi, scaled;
  } const cases[] = {
      {200, 96, 200},
      {200, 192, 400},
      {3, 120, 4},  // 3.75
      {2, 120, 2},  // 2.5: half to even
      {6, 120, 8},  // 7.5: half to even
      {1, 480, 5},
      {0, 192, 0},    // no jumps stay no jumps
      {-1, 192, -1},  // the whole range stays the whole range
      {std::numeric_limits<int32_t>::max(), 192, std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amplitude << " at " << c.dpi);
    EXPECT_EQ(ScaledAmplitude(c.amplitude, ScaleForDpi(c.dpi)), c.scaled);
  }
}

}  // namespace
}  // namespace velmora::clock

// The clock sized to the screen's scale: the same resting clock run with the system at 96 and at
// 192 dots per inch has a numeral circle twice as large at 192.
#include <gtest/gtest.h>

#include "e2e/clock/clock_scale.h"

namespace {

TEST(ClockScale, TheNumeralCircleAndTextAt192DpiAreTwiceThoseAt96) {
  clock_e2e::ExpectTwiceTheSizeAt192Dpi("clock_scale", {.settle_ms = 40000});
}

}  // namespace

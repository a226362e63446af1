// The clock sized to the screen's scale: the same resting clock run with the system at 96 and at
// 192 dots per inch has a numeral circle twice as large at 192.
#include <gtest/gtest.h>

#include <optional>

#include "e2e/clock/clock_scale.h"

namespace {

TEST(ClockScale, TheNumeralCircleAndTextAt192DpiAreTwiceThoseAt96) {
  const std::optional<clock_e2e::ClockSize> at_96 =
      clock_e2e::RestingClockSizeAt(96, "clock_scale_96dpi", 15000, 40000, 5000);
  const std::optional<clock_e2e::ClockSize> at_192 =
      clock_e2e::RestingClockSizeAt(192, "clock_scale_192dpi", 15000, 40000, 5000);
  ASSERT_TRUE(at_96.has_value()) << "no resting clock at 96 dpi";
  ASSERT_TRUE(at_192.has_value()) << "no resting clock at 192 dpi";
  // 200 pixels at 96 dpi; a pixel either way for the glyphs' edges.
  EXPECT_NEAR(at_96->radius, 200, 1);
  EXPECT_NEAR(at_192->radius, 2 * at_96->radius, 2);
  // The font at twice the dots per inch: its letters twice as tall, give or take the font's own
  // rounding of its sizes.
  EXPECT_NEAR(at_192->text_height, 2 * at_96->text_height, 3);
}

}  // namespace

// The shipped 32-bit saver sized to the screen's scale: the resting clock's numeral circle with
// the system at 192 dots per inch is twice that at 96.
#include <gtest/gtest.h>

#include <optional>

#include "e2e/clock/clock_scale.h"
#include "e2e_win32/win32_run.h"

namespace {

using win32_e2e::kExitMs;
using win32_e2e::kSettleMs;
using win32_e2e::kStartMs;

TEST(SaverWin32, TheNumeralCircleAndTextAt192DpiAreTwiceThoseAt96) {
  const std::optional<clock_e2e::ClockSize> at_96 =
      clock_e2e::RestingClockSizeAt(96, "win32_clock_scale_96dpi", kStartMs, kSettleMs, kExitMs);
  const std::optional<clock_e2e::ClockSize> at_192 =
      clock_e2e::RestingClockSizeAt(192, "win32_clock_scale_192dpi", kStartMs, kSettleMs, kExitMs);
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

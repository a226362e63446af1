// Measuring the resting clock's numeral circle at a given system scale (see clock_scale.h).
#include "e2e/clock/clock_scale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/clock/clock_run.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/system_dpi_win.h"

namespace clock_e2e {
namespace {

// The leftmost text column among rows [top, bottom) and columns [left, right).
std::optional<int> LeftmostText(const e2e::Screenshot& shot, int left, int right, int top,
                                int bottom) {
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom; ++y)
      if (IsTextPixel(shot.At(x, y))) return x;
  return std::nullopt;
}

}  // namespace

// IX's text starts r pixels left of the centre and III's r pixels right of it, both with their
// top edge on the centre's row and both with an I first, so their leftmost text columns lie 2r
// apart. Nothing else white or grey lies on those rows; a hand's dot may cover part of a
// numeral, never its whole height.
std::optional<ClockSize> RestingClockSize(const e2e::Screenshot& shot, POINT centre) {
  const int top = centre.y, bottom = centre.y + 60;
  const auto nine = LeftmostText(shot, 0, centre.x, top, bottom);
  const auto three = LeftmostText(shot, centre.x + 1, shot.width, top, bottom);
  if (!nine || !three) return std::nullopt;
  int highest = bottom, lowest = top - 1;
  for (int y = top; y < bottom; ++y)
    for (int x = *three; x < *three + 60; ++x)
      if (IsTextPixel(shot.At(x, y))) {
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
      }
  return ClockSize{(*three - *nine) / 2, lowest - highest + 1};
}

std::optional<ClockSize> RestingClockSizeAt(DWORD dpi, const std::string& screenshot,
                                            const e2e::Allowance& allowance) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, RestingSettings({"all_monitors=0"}));
  const test_support::SystemDpi system_dpi(dpi);
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  if (!saver_e2e::WaitForSaverWindow(saver, allowance.start_ms)) return std::nullopt;
  const POINT centre = RestingCentre();
  std::optional<ClockSize> last, size;
  e2e::WaitUntil(
      [&] {
        const std::optional<ClockSize> now = RestingClockSize(e2e::CaptureScreen(), centre);
        if (now && last && *now == *last) size = now;
        last = now;
        if (!size) Sleep(1000);
        return size.has_value();
      },
      allowance.settle_ms);
  e2e::SaveScreenshot(screenshot);
  e2e::TypeCharacter(L'q');
  EXPECT_TRUE(saver.WaitForExit(allowance.exit_ms))
      << "the saver at " << dpi << " dpi did not close";
  return size;
}

void ExpectTwiceTheSizeAt192Dpi(const std::string& screenshots, const e2e::Allowance& allowance) {
  const std::optional<ClockSize> at_96 = RestingClockSizeAt(96, screenshots + "_96dpi", allowance);
  const std::optional<ClockSize> at_192 =
      RestingClockSizeAt(192, screenshots + "_192dpi", allowance);
  ASSERT_TRUE(at_96.has_value()) << "no resting clock at 96 dpi";
  ASSERT_TRUE(at_192.has_value()) << "no resting clock at 192 dpi";
  // 200 pixels at 96 dpi; a pixel either way for the glyphs' edges.
  EXPECT_NEAR(at_96->radius, 200, 1);
  EXPECT_NEAR(at_192->radius, 2 * at_96->radius, 2);
  // The font at twice the dots per inch: its letters twice as tall, give or take the font's own
  // rounding of its sizes.
  EXPECT_NEAR(at_192->text_height, 2 * at_96->text_height, 3);
}

}  // namespace clock_e2e

// The wandering clock on screen: with `wander=1` and no sway (amplitude 0, a rigid face), the
// clock's centre travels across the monitor between screenshots taken seconds apart, and every
// numeral stays on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "e2e/clock/clock_face.h"
#include "e2e/clock/clock_run.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"

namespace {

constexpr DWORD kFirstFaceMs = 40000;
// The path goes at 10 pixels a second at the least at 96 dpi: 12 seconds is over a hundred
// pixels, less what a bounce off a side takes back of one direction.
constexpr DWORD kBetweenShotsMs = 12000;
constexpr double kLeastTravel = 50;

int TextAtNumerals(const e2e::Screenshot& shot, int cx, int cy) {
  int text = 0;
  for (int i = 1; i <= 12; ++i) text += clock_e2e::TextPixelsAtNumeral(shot, i, cx, cy);
  return text;
}

// Where the clock's centre is in a capture: the text of IX starts 200 pixels left of it and that
// of XII 200 above, so the leftmost and topmost text pixels give it within a glyph's margins;
// within those, the place where the twelve numerals' areas hold the most text.
std::optional<POINT> ClockCentre(const e2e::Screenshot& shot) {
  int left = shot.width, top = shot.height;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (clock_e2e::IsTextPixel(shot.At(x, y))) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
  if (left == shot.width) return std::nullopt;
  POINT best{};
  int most = -1;
  for (int cy = top + 192; cy <= top + 202; ++cy)
    for (int cx = left + 194; cx <= left + 202; ++cx)
      if (const int text = TextAtNumerals(shot, cx, cy); text > most) {
        most = text;
        best = {cx, cy};
      }
  return best;
}

// What is wrong with the face around `centre`: a numeral without its text, or off the screen.
std::string FaceFaults(const e2e::Screenshot& shot, POINT centre) {
  std::string faults;
  for (int i = 1; i <= 12; ++i) {
    const RECT area = clock_e2e::NumeralTextArea(i, centre.x, centre.y);
    if (area.left < 0 || area.top < 0 || area.right > shot.width || area.bottom > shot.height)
      faults += "numeral " + std::to_string(i) + " off the screen; ";
    else if (clock_e2e::TextPixelsAtNumeral(shot, i, centre.x, centre.y) < 4)
      faults += "numeral " + std::to_string(i) + " not drawn; ";
  }
  return faults;
}

TEST(ClockWander, TheCentreTravelsAcrossTheMonitorAndTheNumeralsStayOnIt) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, clock_e2e::RestingSettings({"wander=1"}));
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver), nullptr);

  e2e::Screenshot shot;
  ASSERT_TRUE(e2e::WaitForScreen(
      shot, [](const e2e::Screenshot& s) { return ClockCentre(s).has_value(); }, kFirstFaceMs));
  std::optional<POINT> last;
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    if (n > 0) {
      Sleep(kBetweenShotsMs);
      shot = e2e::CaptureScreen();
    }
    e2e::SaveScreenshot("clock_wander_" + std::to_string(n));
    const std::optional<POINT> centre = ClockCentre(shot);
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(FaceFaults(shot, *centre), "") << centre->x << "," << centre->y;
    if (last) {
      EXPECT_GT(std::hypot(centre->x - last->x, centre->y - last->y), kLeastTravel)
          << "from " << last->x << "," << last->y << " to " << centre->x << "," << centre->y;
    }
    last = centre;
  }
  EXPECT_TRUE(saver.Running());
  EXPECT_FALSE(clock_e2e::ShowsMessageBox(saver));
}

}  // namespace

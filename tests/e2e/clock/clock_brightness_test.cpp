// The brightness on screen: at `brightness=50` the resting clock's white text numerals and its
// dots are drawn at half of what they are at 100.
#include <gtest/gtest.h>

#include <string>

#include "e2e/clock/clock_face.h"
#include "e2e/clock/clock_run.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"

namespace {

using clock_e2e::FacePictures;

constexpr DWORD kSettleMs = 40000;

TEST(ClockBrightness, AtFiftyTheNumeralsAndDotsAreHalfWhatTheyAreAtAHundred) {
  int brightest[2] = {};
  for (const int percent : {100, 50}) {
    SCOPED_TRACE(percent);
    e2e::Sandbox sandbox;
    saver_e2e::WriteSettings(sandbox,
                             clock_e2e::RestingSettings({"brightness=" + std::to_string(percent)}));
    e2e::MoveMouseTo(1, 1);
    e2e::Process saver(sandbox.ScrPath(), L"/s");
    ASSERT_NE(saver_e2e::WaitForSaverWindow(saver), nullptr);
    e2e::Screenshot shot;
    // The dots at their places in their colours at this brightness.
    EXPECT_EQ(clock_e2e::WaitForFace(percent == 100 ? FacePictures{} : clock_e2e::HalfBrightDots(),
                                     kSettleMs, &shot),
              "");
    e2e::SaveScreenshot("clock_brightness_" + std::to_string(percent));
    const POINT centre = clock_e2e::RestingCentre();
    brightest[percent == 100 ? 0 : 1] =
        clock_e2e::BrightestTextAtNumerals(shot, centre.x, centre.y);
    EXPECT_FALSE(clock_e2e::ShowsMessageBox(saver));
  }
  EXPECT_EQ(brightest[0], 255);
  EXPECT_EQ(brightest[1], (brightest[0] * 50 + 50) / 100) << "half, rounded half up";
}

}  // namespace

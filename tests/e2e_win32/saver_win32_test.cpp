// The shipped 32-bit saver under 32-bit Wine: the resting clock shows its dots, centre and
// numerals where the time puts them, and a key, a mouse click or a mouse move closes it; at half
// brightness the numerals and dots are half as bright.
#include <gtest/gtest.h>

#include "e2e/clock/clock_face.h"
#include "e2e/clock/clock_run.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "e2e_win32/win32_run.h"

namespace {

using win32_e2e::kExitMs;
using win32_e2e::kSettleMs;
using win32_e2e::kStartMs;

struct ClosingInput {
  const char* name;
  void (*give)();
};

// Each start costs a minute or more, so every run checks the face before the input that ends it.
TEST(SaverWin32, ShowsTheClockWhereTheTimePutsItAndClosesOnAKeyAClickAndAMove) {
  const ClosingInput inputs[] = {
      {"key", [] { e2e::TypeCharacter(L'q'); }},
      {"click", [] { e2e::ClickMouse(500, 400); }},
      {"move",
       [] {
         saver_e2e::MoveFromRest({500, 400}, 511, 400);
       }},
  };
  for (const ClosingInput& input : inputs) {
    SCOPED_TRACE(input.name);
    e2e::Sandbox sandbox;
    saver_e2e::WriteSettings(sandbox, clock_e2e::RestingSettings());
    // Where the pointer rests when the saver starts.
    e2e::MoveMouseTo(500, 400);
    e2e::Process saver(sandbox.ScrPath(), L"/s");
    e2e::Announce(saver, "/s");
    ASSERT_NE(saver_e2e::WaitForSaverWindow(saver, kStartMs), nullptr);

    e2e::Screenshot shot;
    const std::string differences =
        clock_e2e::WaitForFace(clock_e2e::FacePictures{}, kSettleMs, &shot);
    e2e::SaveScreenshot(std::string("win32_clock_before_") + input.name);
    EXPECT_EQ(differences, "");
    const POINT centre = clock_e2e::RestingCentre();
    for (int i = 1; i <= 12; ++i)
      EXPECT_GE(clock_e2e::TextPixelsAtNumeral(shot, i, centre.x, centre.y), 4) << "numeral " << i;
    EXPECT_EQ(clock_e2e::BrightestTextAtNumerals(shot, centre.x, centre.y), 255);
    EXPECT_FALSE(clock_e2e::ShowsMessageBox(saver));

    ASSERT_TRUE(saver.Running());
    input.give();
    EXPECT_TRUE(saver.WaitForExit(kExitMs));
    EXPECT_EQ(saver.ExitCode(), 0u);
  }
}

// At half brightness the numerals' brightest pixels are half the 255 they are above, and the dots
// are half as bright.
TEST(SaverWin32, AtHalfBrightnessTheNumeralsAndDotsAreHalfAsBright) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, clock_e2e::RestingSettings({"brightness=50"}));
  e2e::MoveMouseTo(500, 400);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  e2e::Announce(saver, "/s brightness=50");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver, kStartMs), nullptr);
  e2e::Screenshot shot;
  EXPECT_EQ(clock_e2e::WaitForFace(clock_e2e::HalfBrightDots(), kSettleMs, &shot), "");
  e2e::SaveScreenshot("win32_clock_brightness_50");
  const POINT centre = clock_e2e::RestingCentre();
  EXPECT_EQ(clock_e2e::BrightestTextAtNumerals(shot, centre.x, centre.y), 128);
  EXPECT_FALSE(clock_e2e::ShowsMessageBox(saver));
}

}  // namespace

// "fullscreen": inside a Wine virtual desktop, which grants display modes, the saver switches
// the display to 800 x 600 and flips frames; closing it gives the desktop its size back.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness/full_screen_rate.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace {

TEST(SaverFullScreen, SwitchesTo800x600AndFlipsFrames) {
  const int desktop_width = GetSystemMetrics(SM_CXSCREEN);
  const int desktop_height = GetSystemMetrics(SM_CYSCREEN);
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"fullscreen=1", "fps=1", "background=0"});
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver.WaitForAnyWindow(15000), nullptr);
  ASSERT_TRUE(e2e::WaitUntil(
      [] { return GetSystemMetrics(SM_CXSCREEN) == 800 && GetSystemMetrics(SM_CYSCREEN) == 600; },
      15000));
  // Wine's desktop keeps its own depth and converts DirectDraw's 16 bits; the in-process
  // display tests check the 16-bit surfaces themselves.

  // The read-out is drawn and changes as frames flip ("FPS: 0", then the measured rate).
  e2e::Screenshot first;
  ASSERT_TRUE(e2e::WaitForScreen(
      first,
      [&](const e2e::Screenshot& screen) {
        return screen.AnyOtherThan({0, 0, 120, 20}, RGB(0, 0, 0));
      },
      20000));
  EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::CaptureScreen() != first; }, 10000));
  e2e::SaveScreenshot("saver_fullscreen");

  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(saver.WaitForExit(5000));
  EXPECT_TRUE(e2e::WaitUntil(
      [&] {
        return GetSystemMetrics(SM_CXSCREEN) == desktop_width &&
               GetSystemMetrics(SM_CYSCREEN) == desktop_height;
      },
      5000));
}

// Frames are flipped one a refresh, as many a second as the display shows and no more: the
// saver's own read-out settles near the display's rate (60 Hz where the display reports none),
// not at the hundreds a second of flips asked as fast as they return.
TEST(SaverFullScreen, DrawsAtTheDisplaysRefreshRate) {
  e2e::Sandbox sandbox;
  EXPECT_EQ(e2e::CheckFullScreenAtRefreshRate(sandbox, {}), "");
}

// The clock's centre picture, one colour that none of the built-in pictures has.
std::string CentrePicture(COLORREF colour) {
  return saver_e2e::BitmapFile(12, 12, [colour](int, int) { return colour; });
}

// Another program taking the foreground takes the display from the saver: its exclusive mode
// goes, the desktop gets its own size back, and every surface made in that mode is lost.
// Back in front, the saver restores its surfaces, and restoring them loads its pictures from
// their files again: a centre picture changed in the meantime shows that the restore ran.
// Frames then go on, without a message.
TEST(SaverFullScreen, RestoresLostSurfacesAndGoesOn) {
  constexpr COLORREF kBefore = RGB(0, 0, 255);
  constexpr COLORREF kAfter = RGB(255, 0, 255);
  const int desktop_width = GetSystemMetrics(SM_CXSCREEN);
  e2e::Sandbox sandbox;
  sandbox.MakeFolder(L"pict");
  sandbox.WriteFile(L"pict\\0.bmp", CentrePicture(kBefore));
  saver_e2e::WriteSettings(sandbox, {"fullscreen=1", "fps=1", "background=0"});
  e2e::MoveMouseTo(400, 300);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  // Set up before another program steps in: while the saver makes its flip chain, a loss fails
  // the set-up itself.
  HWND window = saver_e2e::WaitForSaverWindow(saver);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(e2e::WaitUntil(
      [] {
        if (GetSystemMetrics(SM_CXSCREEN) != 800) return false;
        const e2e::Screenshot shot = e2e::CaptureScreen();
        return shot.Count(shot.Area(), kBefore) > 0;
      },
      20000));

  bool display_taken = false;
  {
    test_support::ForegroundThief other;
    display_taken = test_support::PumpUntil(
        [&] { return GetSystemMetrics(SM_CXSCREEN) == desktop_width; }, 5000);
    sandbox.WriteFile(L"pict\\0.bmp", CentrePicture(kAfter));
    test_support::PumpFor(500);
    other.GiveBack(window);
  }
  ASSERT_TRUE(display_taken) << "the saver kept its display mode: nothing was lost";

  e2e::Screenshot restored;
  EXPECT_TRUE(e2e::WaitForScreen(
      restored,
      [&](const e2e::Screenshot& screen) {
        return GetSystemMetrics(SM_CXSCREEN) == 800 && screen.Count(screen.Area(), kAfter) > 0 &&
               screen.Count(screen.Area(), kBefore) == 0;
      },
      10000))
      << "the restored surfaces do not show the picture as it is now";
  EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::CaptureScreen() != restored; }, 10000))
      << "no frames after the restore";
  e2e::SaveScreenshot("saver_fullscreen_restored");
  EXPECT_TRUE(saver.Running());
  for (HWND shown : saver.Windows()) {
    EXPECT_NE(e2e::ClassNameOf(shown), L"#32770") << "message: " << e2e::MessageBoxText(shown);
  }
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace

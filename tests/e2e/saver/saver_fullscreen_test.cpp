// "fullscreen": inside a Wine virtual desktop, which grants display modes, the saver switches
// the display to 800 x 600 and flips frames; closing it gives the desktop its size back.
#include <gtest/gtest.h>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace {

bool AnyPixelOtherThanBlack(const e2e::Screenshot& shot, RECT area) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (shot.At(x, y) != RGB(0, 0, 0)) return true;
  return false;
}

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
  ASSERT_TRUE(e2e::WaitUntil(
      [&] {
        first = e2e::CaptureScreen();
        return AnyPixelOtherThanBlack(first, {0, 0, 120, 20});
      },
      20000));
  EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::CaptureScreen().pixels != first.pixels; }, 10000));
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

// Another program taking the foreground loses the full-screen surfaces; back in front, the
// saver restores them and goes on flipping frames, without a message.
TEST(SaverFullScreen, RestoresLostSurfacesAndGoesOn) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"fullscreen=1", "fps=1", "background=0"});
  e2e::MoveMouseTo(400, 300);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  // Set up before another program steps in: while the saver makes its flip chain, a loss fails
  // the set-up itself. Until the saver's window is painted, the screen shows what was there
  // before, which may light the read-out's corner.
  HWND window = saver_e2e::WaitForSaverWindow(saver);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(e2e::WaitUntil(
      [] {
        return AnyPixelOtherThanBlack(e2e::CaptureScreen(), {0, 0, 120, 20});
      },
      20000));

  {
    test_support::ForegroundThief other;
    test_support::PumpFor(1500);
    other.GiveBack(window);
  }

  const e2e::Screenshot back_in_front = e2e::CaptureScreen();
  EXPECT_TRUE(e2e::WaitUntil(
      [&] {
        const e2e::Screenshot now = e2e::CaptureScreen();
        return AnyPixelOtherThanBlack(now, {0, 0, 120, 20}) && now.pixels != back_in_front.pixels;
      },
      10000));
  e2e::SaveScreenshot("saver_fullscreen_restored");
  EXPECT_TRUE(saver.Running());
  for (HWND shown : saver.Windows()) {
    EXPECT_NE(e2e::ClassNameOf(shown), L"#32770") << "message: " << e2e::MessageBoxText(shown);
  }
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace

// "fullscreen" on a display that offers no 16-bit mode of 800 x 600 or larger (a 640 x 480
// screen): the saver reports it in the error box, draws nothing, and still closes on a key.
#include <gtest/gtest.h>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"

namespace {

bool DisplayOffers16BitModeOfAtLeast800x600() {
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  for (DWORD i = 0; EnumDisplaySettingsW(nullptr, i, &mode); ++i) {
    if (mode.dmBitsPerPel == 16 && mode.dmPelsWidth >= 800 && mode.dmPelsHeight >= 600) return true;
  }
  return false;
}

TEST(SaverOnSmallDisplay, RefusedModeIsReportedAndAKeyStillCloses) {
  ASSERT_FALSE(DisplayOffers16BitModeOfAtLeast800x600()) << "this test needs a smaller display";
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"fullscreen=1"});
  e2e::Process saver(sandbox.ScrPath(), L"/s");

  HWND box =
      saver.WaitForWindow([](HWND window) { return e2e::ClassNameOf(window) == L"#32770"; }, 20000);
  ASSERT_NE(box, nullptr) << "no error box";
  EXPECT_EQ(e2e::TextOf(box), L"Velmora");
  // ")" sorts before ".", so the box adds no full stop to this message.
  EXPECT_EQ(e2e::MessageBoxText(box), L"Display mode cannot be changed (800x600 16bit)");

  // The person reads the box and presses Enter; the saver stays until a key of its own.
  SetForegroundWindow(box);
  e2e::PressKey(VK_RETURN);
  ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_FALSE(saver.WaitForExit(500));
  HWND form =
      saver.WaitForWindow([](HWND window) { return e2e::ClassNameOf(window) != L"#32770"; }, 5000);
  ASSERT_NE(form, nullptr);
  SetForegroundWindow(form);
  e2e::TypeCharacter(L'x');
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace

// The full-screen saver as the screen-saver host and a person meet it: one borderless window
// over the whole screen, on top, without a pointer, drawing frames, and closing on input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"

namespace {

using saver_e2e::WaitForSaverWindow;
using saver_e2e::WriteSettings;

// Below the read-out, out of the clock's reach wherever it sways: black unless a background
// is drawn.
constexpr RECT kClearCorner = {0, 40, 90, 120};

TEST(SaverWindow, OneBorderlessTopmostWindowOverTheScreenWithoutPointer) {
  e2e::Sandbox sandbox;
  WriteSettings(sandbox, {"background=0"});
  e2e::MoveMouseTo(300, 300);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  HWND window = WaitForSaverWindow(saver);
  ASSERT_NE(window, nullptr);
  Sleep(1000);
  EXPECT_EQ(saver.Windows().size(), 1u);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG ex_style = GetWindowLongW(window, GWL_EXSTYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0);
  EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
  EXPECT_NE(ex_style & WS_EX_APPWINDOW, 0);
  EXPECT_EQ(e2e::TextOf(window), L"Velmora");
  RECT area;
  GetWindowRect(window, &area);
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);

  // A small move over the window: the pointer disappears, and the saver stays.
  e2e::MoveMouseTo(305, 305);
  Sleep(300);
  EXPECT_TRUE(saver_e2e::PointerHidden());
  EXPECT_TRUE(saver.Running());
  e2e::SaveScreenshot("saver_plain");
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

TEST(SaverWindow, DrawsFramesWithTheFrameRateReadOut) {
  e2e::Sandbox sandbox;
  WriteSettings(sandbox, {"background=0", "fps=1"});
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(WaitForSaverWindow(saver), nullptr);
  // The read-out shows 0 until the first second has been measured, then the rate. The first
  // frame can take seconds under Wine's software rendering.
  const RECT text_area = {0, 0, 120, 20};
  e2e::Screenshot early;
  ASSERT_TRUE(e2e::WaitForScreen(
      early,
      [&](const e2e::Screenshot& screen) {
        return screen.AnyOtherThan(text_area, RGB(0, 0, 0)) &&
               !screen.AnyOtherThan(kClearCorner, RGB(0, 0, 0));
      },
      20000));
  e2e::Screenshot later;
  EXPECT_TRUE(e2e::WaitForScreen(
      later,
      [&](const e2e::Screenshot& screen) {
        return early != screen && screen.AnyOtherThan(text_area, RGB(0, 0, 0));
      },
      10000));
  e2e::SaveScreenshot("saver_fps");
  EXPECT_FALSE(later.AnyOtherThan(kClearCorner, RGB(0, 0, 0)));

  // F toggles the read-out off, and the screen goes black.
  e2e::TypeCharacter(L'f');
  EXPECT_TRUE(e2e::WaitUntil(
      [&] { return !e2e::CaptureScreen().AnyOtherThan(text_area, RGB(0, 0, 0)); }, 5000));
  EXPECT_TRUE(saver.Running());
}

struct Input {
  std::string name;
  void (*give)();
};

void MiddleClick() {
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_MIDDLEDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_MIDDLEUP;
  SendInput(2, clicks, sizeof(INPUT));
}

// Where the pointer lies when each case starts the saver.
constexpr POINT kRest = {500, 400};

// Each case starts a fresh saver, gives the input, and checks whether the saver ended.
void CheckInputs(const std::vector<Input>& inputs, bool closes) {
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.name);
    e2e::MoveMouseTo(kRest.x, kRest.y);
    const saver_e2e::FreshSaver saver;
    ASSERT_NE(WaitForSaverWindow(saver.process), nullptr);
    ASSERT_TRUE(saver.process.Running());
    input.give();
    saver_e2e::ExpectEndedByInput(saver.process, closes);
  }
}

TEST(SaverWindow, ClosingInputsEndTheProcess) {
  CheckInputs(
      {
          {"Escape", [] { e2e::PressKey(VK_ESCAPE); }},
          {"Enter", [] { e2e::PressKey(VK_RETURN); }},
          {"Space", [] { e2e::PressKey(VK_SPACE); }},
          {"letter a", [] { e2e::TypeCharacter(L'a'); }},
          {"left button", [] { e2e::ClickMouse(kRest.x, kRest.y); }},
          {"right button", [] { e2e::ClickMouse(kRest.x, kRest.y, true); }},
          {"middle button", MiddleClick},
          {"move of 11 pixels", [] { saver_e2e::MoveFromRest(kRest, kRest.x + 11, kRest.y); }},
          {"move of 11 pixels up", [] { saver_e2e::MoveFromRest(kRest, kRest.x, kRest.y - 11); }},
      },
      true);
}

TEST(SaverWindow, OtherInputsLeaveItRunning) {
  CheckInputs(
      {
          {"f", [] { e2e::TypeCharacter(L'f'); }},
          {"F", [] { e2e::TypeCharacter(L'F'); }},
          {"Tab", [] { e2e::PressKey(VK_TAB); }},
          {"Shift, Ctrl, Alt",
           [] {
             e2e::PressKey(VK_SHIFT);
             e2e::PressKey(VK_CONTROL);
             e2e::PressKey(VK_MENU);
           }},
          {"arrows and F2",
           [] {
             e2e::PressKey(VK_LEFT);
             e2e::PressKey(VK_DOWN);
             e2e::PressKey(VK_F2);
           }},
          {"drift in steps of 5 pixels", [] { saver_e2e::DriftInSmallSteps(kRest); }},
      },
      false);
}

TEST(SaverWindow, SecondCopyEndsAtOnce) {
  e2e::Sandbox sandbox;
  WriteSettings(sandbox, {"background=0"});
  e2e::Process first(sandbox.ScrPath(), L"/s");
  ASSERT_NE(WaitForSaverWindow(first), nullptr);
  e2e::Process second(sandbox.ScrPath(), L"/s");
  EXPECT_TRUE(second.WaitForExit(5000));
  EXPECT_TRUE(first.Running());
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(first.WaitForExit(5000));
}

}  // namespace

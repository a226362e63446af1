// The saver on a desk of three monitors (environment.txt): the primary at the origin, one to its
// left and lower down, a smaller one to its right. The form's clock takes the primary; the other
// two get a clock each in a window of their own, or with all_monitors=0 (and full screen) black
// covers; input on either counts as input on the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace {

constexpr RECT kPrimary = {0, 0, 1024, 768};
constexpr RECT kLeft = {-800, 100, 0, 700};
constexpr RECT kRight = {1024, 288, 1664, 768};
constexpr RECT kReadOut = {0, 0, 120, 20};

bool Same(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

RECT WindowArea(HWND window) {
  RECT area = {};
  GetWindowRect(window, &area);
  return area;
}

// The screen's `area` as it shows now: wholly black, or with something lit.
bool AllBlack(const RECT& area) {
  const e2e::Screenshot shot = e2e::CaptureArea(area);
  return shot.width > 0 && shot.All(shot.Area(), RGB(0, 0, 0));
}

bool AnyLit(const RECT& area) {
  const e2e::Screenshot shot = e2e::CaptureArea(area);
  return shot.AnyOtherThan(shot.Area(), RGB(0, 0, 0));
}

// A clock's colours inside `area`: its white text numerals and its hands' red, yellow and green
// dots.
bool ShowsAClock(const RECT& area) {
  const e2e::Screenshot shot = e2e::CaptureArea(area);
  return shot.Count(shot.Area(), RGB(255, 255, 255)) >= 20 &&
         shot.Count(shot.Area(), RGB(255, 0, 0)) > 0 &&
         shot.Count(shot.Area(), RGB(255, 255, 0)) > 0 &&
         shot.Count(shot.Area(), RGB(0, 255, 0)) > 0;
}

// The saver's windows other than the form's: its covers or its other monitors' clocks.
std::vector<HWND> CoversOf(const e2e::Process& saver, HWND clock) {
  std::vector<HWND> covers = saver.Windows();
  std::erase(covers, clock);
  std::erase_if(covers, [](HWND window) { return e2e::ClassNameOf(window) == L"#32770"; });
  return covers;
}

// Waits for the form's window and both others; they come back in the order left, right.
struct SaverWindows {
  HWND clock = nullptr;
  std::vector<HWND> covers;
};

SaverWindows WaitForWindows(const e2e::Process& saver) {
  SaverWindows windows;
  windows.clock = saver_e2e::WaitForSaverWindow(saver);
  if (!windows.clock) return windows;
  e2e::WaitUntil([&] { return CoversOf(saver, windows.clock).size() >= 2; }, 10000);
  windows.covers = CoversOf(saver, windows.clock);
  std::sort(windows.covers.begin(), windows.covers.end(),
            [](HWND a, HWND b) { return WindowArea(a).left < WindowArea(b).left; });
  return windows;
}

// A move from `rest` to (x, y) anywhere on the desk, as saver_e2e::MoveFromRest gives it.
void MoveOnDesktopFromRest(POINT rest, int x, int y) {
  saver_e2e::MoveFromRest(rest, x, y, e2e::MoveMouseOnDesktop);
}

class SaverMonitors : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 3)
        << "this test needs the monitors of environment.txt";
    // The desktop with its windows, lit on every monitor, for the covers to hide.
    const RECT desk = e2e::VirtualScreen();
    lit_ = std::make_unique<test_support::HostWindow>(
        desk.right - desk.left, desk.bottom - desk.top,
        test_support::HostWindowOptions{
            .left = desk.left,
            .top = desk.top,
            .background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)),
            .title = L"Desk"});
    test_support::PumpFor(300);
  }

  std::unique_ptr<test_support::HostWindow> lit_;
};

TEST_F(SaverMonitors, ClockOnThePrimaryAndBlackCoversOverTheOthers) {
  ASSERT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"background=0", "fps=1", "all_monitors=0"});
  const POINT rest = {-400, 400};
  e2e::MoveMouseOnDesktop(rest.x, rest.y);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  const SaverWindows windows = WaitForWindows(saver);
  ASSERT_NE(windows.clock, nullptr);
  ASSERT_EQ(windows.covers.size(), 2u);
  EXPECT_TRUE(Same(WindowArea(windows.clock), kPrimary));
  EXPECT_TRUE(Same(WindowArea(windows.covers[0]), kLeft));
  EXPECT_TRUE(Same(WindowArea(windows.covers[1]), kRight));
  for (HWND cover : windows.covers) {
    const LONG style = GetWindowLongW(cover, GWL_STYLE);
    const LONG ex_style = GetWindowLongW(cover, GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
    EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0);
  }
  // The clock keeps the keyboard and draws its frames with the read-out; the others go black.
  EXPECT_TRUE(saver_e2e::HasKeyboard(windows.clock));
  EXPECT_TRUE(e2e::WaitUntil([] { return AnyLit(kReadOut); }, 20000));
  EXPECT_TRUE(e2e::WaitUntil([] { return AllBlack(kLeft) && AllBlack(kRight); }, 5000));
  EXPECT_TRUE(Same(WindowArea(windows.clock), kPrimary)) << "the covers left the clock as it was";
  e2e::SaveScreenshotOfArea("saver_monitors", e2e::VirtualScreen());

  // A small move on the left cover: the pointer is hidden there too, and the saver stays.
  MoveOnDesktopFromRest(rest, rest.x + 5, rest.y + 5);
  Sleep(300);
  EXPECT_TRUE(saver_e2e::PointerHidden());
  EXPECT_TRUE(saver.Running());

  // A display change that leaves the monitors as they were leaves the covers as they were.
  PostMessageW(windows.clock, WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
  Sleep(500);
  std::vector<HWND> after = CoversOf(saver, windows.clock);
  std::sort(after.begin(), after.end(),
            [](HWND a, HWND b) { return WindowArea(a).left < WindowArea(b).left; });
  EXPECT_EQ(after, windows.covers);
  EXPECT_TRUE(saver_e2e::HasKeyboard(windows.clock));

  // F typed on a cover toggles the clock's read-out.
  PostMessageW(windows.covers[0], WM_CHAR, L'f', 0);
  EXPECT_TRUE(e2e::WaitUntil([] { return !AnyLit(kReadOut); }, 5000));
  EXPECT_TRUE(saver.Running());

  e2e::PressKey(VK_ESCAPE);
  ASSERT_TRUE(saver.WaitForExit(5000));
  EXPECT_EQ(saver.ExitCode(), 0u);
  test_support::PumpFor(300);
  EXPECT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
}

// With a clock on every monitor, each monitor's window lies exactly over it and shows a clock of
// its own, drawn in its own rectangle; they go with the saver, and the desk shows again.
TEST_F(SaverMonitors, AClockOnEveryMonitor) {
  ASSERT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"background=0", "all_monitors=1"});
  e2e::MoveMouseOnDesktop(-400, 400);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  const SaverWindows windows = WaitForWindows(saver);
  ASSERT_NE(windows.clock, nullptr);
  ASSERT_EQ(windows.covers.size(), 2u);
  EXPECT_TRUE(Same(WindowArea(windows.clock), kPrimary));
  EXPECT_TRUE(Same(WindowArea(windows.covers[0]), kLeft));
  EXPECT_TRUE(Same(WindowArea(windows.covers[1]), kRight));
  for (HWND clock : windows.covers) {
    EXPECT_NE(GetWindowLongW(clock, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_NE(GetWindow(clock, GW_CHILD), nullptr) << "its display's window";
  }
  EXPECT_TRUE(saver_e2e::HasKeyboard(windows.clock));
  for (const RECT& area : {kPrimary, kLeft, kRight}) {
    SCOPED_TRACE(testing::Message() << "monitor at " << area.left << "," << area.top);
    EXPECT_TRUE(e2e::WaitUntil([&] { return ShowsAClock(area); }, 40000));
  }
  e2e::SaveScreenshotOfArea("saver_monitors_clocks", e2e::VirtualScreen());
  EXPECT_TRUE(saver_e2e::PointerHidden());

  e2e::PressKey(VK_ESCAPE);
  ASSERT_TRUE(saver.WaitForExit(5000));
  EXPECT_EQ(saver.ExitCode(), 0u);
  test_support::PumpFor(300);
  EXPECT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
}

struct Input {
  std::string name;
  POINT rest;  // where the pointer lies when the saver starts
  void (*give)(POINT rest);
};

// A saver started with `all_monitors` as given, its settings in place before it starts.
struct MonitorsSaver {
  explicit MonitorsSaver(bool all_monitors)
      : process((saver_e2e::WriteSettings(
                     sandbox, {"background=0", all_monitors ? "all_monitors=1" : "all_monitors=0"}),
                 sandbox.ScrPath()),
                L"/s") {}
  e2e::Sandbox sandbox;
  e2e::Process process;
};

// Each input on the covers, and on the other monitors' clocks.
void CheckInputs(const std::vector<Input>& inputs, bool closes) {
  for (const bool all_monitors : {false, true}) {
    for (const Input& input : inputs) {
      SCOPED_TRACE(input.name + (all_monitors ? ", a clock on every monitor" : ", covers"));
      e2e::MoveMouseOnDesktop(input.rest.x, input.rest.y);
      const MonitorsSaver saver(all_monitors);
      ASSERT_EQ(WaitForWindows(saver.process).covers.size(), 2u);
      input.give(input.rest);
      saver_e2e::ExpectEndedByInput(saver.process, closes);
    }
  }
}

TEST_F(SaverMonitors, InputOnACoverClosesTheSaver) {
  CheckInputs(
      {
          {"left button on the left cover",
           {-400, 400},
           [](POINT at) { e2e::ClickMouseOnDesktop(at.x, at.y); }},
          {"right button on the right cover",
           {1300, 500},
           [](POINT at) { e2e::ClickMouseOnDesktop(at.x, at.y, true); }},
          {"move of 11 pixels on the left cover",
           {-400, 400},
           [](POINT at) { MoveOnDesktopFromRest(at, at.x + 11, at.y); }},
          {"move of 11 pixels across onto the right cover",
           {1018, 500},
           [](POINT at) { MoveOnDesktopFromRest(at, at.x + 11, at.y); }},
      },
      true);
}

TEST_F(SaverMonitors, DriftAcrossMonitorsLeavesItRunning) {
  CheckInputs(
      {
          {"from the clock onto the right cover in steps of 5 pixels",
           {1004, 500},
           [](POINT at) {
             // Slowly, as the single-monitor drift: Wine may echo an earlier pointer position.
             for (int step = 1; step <= 8; ++step) {
               e2e::MoveMouseOnDesktop(at.x + 5 * step, at.y);
               Sleep(250);
             }
           }},
          {"from the left cover onto the clock in steps of 5 pixels",
           {-20, 400},
           [](POINT at) { saver_e2e::DriftInSmallSteps(at, e2e::MoveMouseOnDesktop); }},
      },
      false);
}

// Wine keeps the display mode on this desk (no RandR), so "fullscreen" meets the refusal: the
// error box comes, the covers stay black over the other monitors (full screen, there are no
// clocks on them, all_monitors on by default or not), and a click on one ends it all.
TEST_F(SaverMonitors, FullScreenRefusedStillCoversAndCloses) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"fullscreen=1", "background=0"});
  const POINT rest = {1300, 500};
  e2e::MoveMouseOnDesktop(rest.x, rest.y);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  HWND box =
      saver.WaitForWindow([](HWND window) { return e2e::ClassNameOf(window) == L"#32770"; }, 20000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(e2e::MessageBoxText(box), L"Display mode cannot be changed (800x600 16bit)");
  EXPECT_TRUE(e2e::WaitUntil([] { return AllBlack(kLeft) && AllBlack(kRight); }, 5000));
  e2e::SaveScreenshotOfArea("saver_monitors_fullscreen_refused", e2e::VirtualScreen());
  e2e::ClickMouseOnDesktop(rest.x, rest.y);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace

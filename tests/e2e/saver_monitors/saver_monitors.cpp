// The saver on the desk of three monitors: its windows there, and its clock and black covers or
// a clock on every monitor, checked the same way for either build.
#include "e2e/saver_monitors/saver_monitors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/harness/saver_fixtures.h"
#include "support/message_pump_win.h"

namespace monitors_e2e {

bool ShowsAClock(const RECT& area) {
  const e2e::Screenshot shot = e2e::CaptureArea(area);
  return shot.Count(shot.Area(), RGB(255, 255, 255)) >= 20 &&
         shot.Count(shot.Area(), RGB(255, 0, 0)) > 0 &&
         shot.Count(shot.Area(), RGB(255, 255, 0)) > 0 &&
         shot.Count(shot.Area(), RGB(0, 255, 0)) > 0;
}

namespace {

void SortLeftToRight(std::vector<HWND>& windows) {
  std::sort(windows.begin(), windows.end(),
            [](HWND a, HWND b) { return WindowArea(a).left < WindowArea(b).left; });
}

// The desk lit again once the saver is gone.
void ExpectClosedByKey(const e2e::Process& saver, const MonitorsRun& run) {
  e2e::PressKey(VK_ESCAPE);
  ASSERT_TRUE(saver.WaitForExit(run.allowance.exit_ms));
  EXPECT_EQ(saver.ExitCode(), 0u);
  test_support::PumpFor(300);
  EXPECT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
}

// The form's window over the primary and one window more over each other monitor, into
// `windows`; a fatal failure when the saver has not the three.
void WaitForWindowsOverTheMonitors(const e2e::Process& saver, DWORD start_ms,
                                   SaverWindows& windows) {
  windows = WaitForWindows(saver, start_ms);
  ASSERT_NE(windows.clock, nullptr);
  ASSERT_EQ(windows.covers.size(), 2u);
  EXPECT_TRUE(Same(WindowArea(windows.clock), kPrimary));
  EXPECT_TRUE(Same(WindowArea(windows.covers[0]), kLeft));
  EXPECT_TRUE(Same(WindowArea(windows.covers[1]), kRight));
}

}  // namespace

bool Same(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

RECT WindowArea(HWND window) {
  RECT area = {};
  GetWindowRect(window, &area);
  return area;
}

bool AllBlack(const RECT& area) {
  const e2e::Screenshot shot = e2e::CaptureArea(area);
  return shot.width > 0 && shot.All(shot.Area(), RGB(0, 0, 0));
}

bool AnyLit(const RECT& area) {
  const e2e::Screenshot shot = e2e::CaptureArea(area);
  return shot.AnyOtherThan(shot.Area(), RGB(0, 0, 0));
}

std::vector<HWND> CoversOf(const e2e::Process& saver, HWND clock) {
  std::vector<HWND> covers = saver.Windows();
  std::erase(covers, clock);
  std::erase_if(covers, [](HWND window) { return e2e::ClassNameOf(window) == L"#32770"; });
  return covers;
}

SaverWindows WaitForWindows(const e2e::Process& saver, DWORD start_ms) {
  SaverWindows windows;
  windows.clock = saver_e2e::WaitForSaverWindow(saver, start_ms);
  if (!windows.clock) return windows;
  e2e::WaitUntil([&] { return CoversOf(saver, windows.clock).size() >= 2; }, start_ms);
  windows.covers = CoversOf(saver, windows.clock);
  SortLeftToRight(windows.covers);
  return windows;
}

void MoveOnDesktopFromRest(POINT rest, int x, int y) {
  saver_e2e::MoveFromRest(rest, x, y, e2e::MoveMouseOnDesktop);
}

void MonitorsDesk::SetUp() {
  ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 3) << "this test needs the monitors of environment.txt";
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

void CheckClockAndBlackCovers(const MonitorsRun& run) {
  ASSERT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
  const POINT rest = {-400, 400};
  const DeskSaver desk({"background=0", "fps=1", "all_monitors=0"}, rest);
  const e2e::Process& saver = desk.process;
  SaverWindows windows;
  ASSERT_NO_FATAL_FAILURE(WaitForWindowsOverTheMonitors(saver, run.allowance.start_ms, windows));
  for (HWND cover : windows.covers) {
    const LONG style = GetWindowLongW(cover, GWL_STYLE);
    const LONG ex_style = GetWindowLongW(cover, GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
    EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0);
  }
  // The clock keeps the keyboard and draws its frames with the read-out; the others go black.
  EXPECT_TRUE(saver_e2e::HasKeyboard(windows.clock));
  EXPECT_TRUE(e2e::WaitUntil([] { return AnyLit(kReadOut); }, run.allowance.settle_ms));
  EXPECT_TRUE(
      e2e::WaitUntil([] { return AllBlack(kLeft) && AllBlack(kRight); }, run.allowance.settle_ms));
  EXPECT_TRUE(Same(WindowArea(windows.clock), kPrimary)) << "the covers left the clock as it was";
  e2e::SaveScreenshotOfArea(run.screenshots, e2e::VirtualScreen());

  // A small move on the left cover: the pointer is hidden there too, and the saver stays.
  MoveOnDesktopFromRest(rest, rest.x + 5, rest.y + 5);
  Sleep(run.react_ms);
  EXPECT_TRUE(saver_e2e::PointerHidden());
  EXPECT_TRUE(saver.Running());

  // A display change that leaves the monitors as they were leaves the covers as they were.
  PostMessageW(windows.clock, WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
  Sleep(run.react_ms);
  std::vector<HWND> after = CoversOf(saver, windows.clock);
  SortLeftToRight(after);
  EXPECT_EQ(after, windows.covers);
  EXPECT_TRUE(saver_e2e::HasKeyboard(windows.clock));

  // F typed on a cover toggles the clock's read-out.
  PostMessageW(windows.covers[0], WM_CHAR, L'f', 0);
  EXPECT_TRUE(e2e::WaitUntil([] { return !AnyLit(kReadOut); }, run.allowance.settle_ms));
  EXPECT_TRUE(saver.Running());

  ExpectClosedByKey(saver, run);
}

void CheckAClockOnEveryMonitor(const MonitorsRun& run) {
  ASSERT_TRUE(AnyLit(kLeft) && AnyLit(kRight));
  const DeskSaver desk({"background=0", "all_monitors=1"}, {-400, 400});
  const e2e::Process& saver = desk.process;
  SaverWindows windows;
  ASSERT_NO_FATAL_FAILURE(WaitForWindowsOverTheMonitors(saver, run.allowance.start_ms, windows));
  for (HWND clock : windows.covers) {
    EXPECT_NE(GetWindowLongW(clock, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_NE(GetWindow(clock, GW_CHILD), nullptr) << "its display's window";
  }
  EXPECT_TRUE(saver_e2e::HasKeyboard(windows.clock));
  for (const RECT& area : {kPrimary, kLeft, kRight}) {
    SCOPED_TRACE(testing::Message() << "monitor at " << area.left << "," << area.top);
    EXPECT_TRUE(e2e::WaitUntil([&] { return ShowsAClock(area); }, run.allowance.settle_ms));
  }
  e2e::SaveScreenshotOfArea(run.screenshots + "_clocks", e2e::VirtualScreen());
  EXPECT_TRUE(saver_e2e::PointerHidden());

  ExpectClosedByKey(saver, run);
}

}  // namespace monitors_e2e

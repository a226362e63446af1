// The saver on a desk of three monitors (environment.txt): the primary at the origin, one to its
// left and lower down, a smaller one to its right. The desk, the saver's windows on it and the
// two ways it covers the other monitors (a clock on each, or black), shared by the 64-bit and the
// 32-bit runs.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_window_win.h"

namespace monitors_e2e {

inline constexpr RECT kPrimary = {0, 0, 1024, 768};
inline constexpr RECT kLeft = {-800, 100, 0, 700};
inline constexpr RECT kRight = {1024, 288, 1664, 768};
inline constexpr RECT kReadOut = {0, 0, 120, 20};

bool Same(const RECT& a, const RECT& b);
RECT WindowArea(HWND window);

// The screen's `area` as it shows now: wholly black, or with something lit.
bool AllBlack(const RECT& area);
bool AnyLit(const RECT& area);
// A clock's colours inside `area`: its white text numerals and its hands' red, yellow and green
// dots.
bool ShowsAClock(const RECT& area);

// The saver's windows other than the form's: its covers or its other monitors' clocks.
std::vector<HWND> CoversOf(const e2e::Process& saver, HWND clock);

// The form's window and both others, in the order left, right.
struct SaverWindows {
  HWND clock = nullptr;
  std::vector<HWND> covers;
};

// Waits `start_ms` for the form's window, then as long again for both others.
SaverWindows WaitForWindows(const e2e::Process& saver, DWORD start_ms = 15000);

// The saver started on the desk with `settings`, the pointer resting at `rest` as it starts.
struct DeskSaver {
  struct SetSandbox : e2e::Sandbox {
    SetSandbox(const std::vector<std::string>& settings, POINT rest) {
      saver_e2e::WriteSettings(*this, settings);
      e2e::MoveMouseOnDesktop(rest.x, rest.y);
    }
  };
  DeskSaver(const std::vector<std::string>& settings, POINT rest) : sandbox(settings, rest) {}
  SetSandbox sandbox;
  e2e::Process process{sandbox.ScrPath(), L"/s"};
};

// A move from `rest` to (x, y) anywhere on the desk, as saver_e2e::MoveFromRest gives it.
void MoveOnDesktopFromRest(POINT rest, int x, int y);

// The desk with a window lit over every monitor, for the saver's windows to hide.
class MonitorsDesk : public ::testing::Test {
 protected:
  void SetUp() override;

  std::unique_ptr<test_support::HostWindow> lit_;
};

// Time allowances of a run and the names of its screenshots; the defaults suit a program that
// starts in a second.
struct MonitorsRun {
  // start_ms: for the saver's windows; settle_ms: for frames, or a change in them, to show.
  e2e::Allowance allowance = {.settle_ms = 40000};
  DWORD react_ms = 500;  // for the saver to act on an input or a message it was given
  std::string screenshots = "saver_monitors";
};

// With all_monitors=0: the clock on the primary, black covers over the others, which pass F on
// to the clock, hide the pointer, stay as they were through a display change that changes
// nothing, and go with the saver.
void CheckClockAndBlackCovers(const MonitorsRun& run);

// With all_monitors=1: every monitor's window lies exactly over it and shows a clock of its own,
// drawn in its own rectangle; they go with the saver, and the desk shows again.
void CheckAClockOnEveryMonitor(const MonitorsRun& run);

}  // namespace monitors_e2e

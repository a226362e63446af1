// The shipped 32-bit saver on the desk of three monitors, as the 64-bit one: its clock on the
// primary and black covers over the others, or a clock on every monitor.
#include <gtest/gtest.h>

#include "e2e/saver_monitors/saver_monitors.h"
#include "e2e_win32/win32_run.h"

namespace {

using SaverMonitorsWin32 = monitors_e2e::MonitorsDesk;

monitors_e2e::MonitorsRun Win32Run() {
  return {
      .allowance = win32_e2e::kAllowance, .react_ms = 2000, .screenshots = "win32_saver_monitors"};
}

TEST_F(SaverMonitorsWin32, ClockOnThePrimaryAndBlackCoversOverTheOthers) {
  monitors_e2e::CheckClockAndBlackCovers(Win32Run());
}

TEST_F(SaverMonitorsWin32, AClockOnEveryMonitor) {
  monitors_e2e::CheckAClockOnEveryMonitor(Win32Run());
}

}  // namespace

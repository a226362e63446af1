// The shipped 32-bit saver beside a stand-in for each system DLL it uses: it never loads one,
// shows its clock and ends cleanly.
#include <gtest/gtest.h>

#include "e2e/clock/stand_in_run.h"
#include "e2e_win32/win32_run.h"

namespace {

TEST(SaverWin32, NeverLoadsAStandInSystemDllAndShowsTheClock) {
  for (const clock_e2e::StandInCase& stand_in : clock_e2e::StandInCases()) {
    clock_e2e::RunSaverBesideStandIn(
        stand_in, 32, {win32_e2e::kStartMs, win32_e2e::kSettleMs, win32_e2e::kExitMs});
  }
}

}  // namespace

// The shipped 32-bit saver pauses while its session is locked and comes back, as the 64-bit one.
#include <gtest/gtest.h>

#include "e2e/saver_pause/saver_pause.h"
#include "e2e_win32/win32_run.h"

namespace {

TEST(SaverWin32, StandsStillAndCostsNothingWhileLockedAndComesBack) {
  e2e::Sandbox sandbox;
  pause_e2e::PauseRun run;
  run.allowance = win32_e2e::kAllowance;
  EXPECT_EQ(pause_e2e::CheckPauseAndResume(sandbox, run), "");
}

}  // namespace

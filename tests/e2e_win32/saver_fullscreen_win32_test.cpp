// The shipped 32-bit saver full screen flips one frame a refresh, as the 64-bit one.
#include <gtest/gtest.h>

#include "e2e/harness/full_screen_rate.h"
#include "e2e_win32/win32_run.h"

namespace {

TEST(SaverWin32, FullScreenDrawsAtTheDisplaysRefreshRate) {
  e2e::Sandbox sandbox;
  EXPECT_EQ(e2e::CheckFullScreenAtRefreshRate(sandbox, win32_e2e::kAllowance), "");
}

}  // namespace

// Starting Velmora.scr with the host's switches and seeing which mode runs.
#include <gtest/gtest.h>

#include "e2e/harness/harness.h"

namespace {

TEST(ModeDispatch, SaverSwitchOpensOneWindow) {
  e2e::Sandbox sandbox;
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  HWND window = saver.WaitForAnyWindow(10000);
  ASSERT_NE(window, nullptr);
  e2e::PressKey(VK_SPACE);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace

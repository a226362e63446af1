// Every test of this program leaves no window of the test thread behind: a window left by one
// test would otherwise be found by a later test that counts the thread's windows, and blamed on it.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/thread_windows_win.h"

namespace {

// Notes the thread's windows as a test starts and fails the test if it ends with more.
class WindowsLeftCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    windows_before_ = test_support::ThreadWindows();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::vector<HWND> left =
        test_support::WindowsAdded(windows_before_, test_support::ThreadWindows());
    EXPECT_EQ(left.size(), 0u) << "the test left windows of its thread: "
                               << test_support::ClassNames(left);
  }

  std::vector<HWND> windows_before_;
};

// Installed before the tests run; the listener list owns it.
const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsLeftCheck);
  return true;
}();

}  // namespace

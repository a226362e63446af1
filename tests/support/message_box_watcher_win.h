// Answers the message boxes of this process as they appear, on a thread of its own, and notes
// what each said: a test of code that may show one (a display that keeps failing) runs on.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class MessageBoxWatcher {
 public:
  MessageBoxWatcher();
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // The text of each box, once a box, in the order they appeared.
  std::vector<std::wstring> Texts();
  // The screen's width as each box appeared, which tells the display mode it was shown in.
  std::vector<int> ScreenWidths();

 private:
  void Watch();
  void Look(HWND window);

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::wstring> texts_;
  std::vector<int> screen_widths_;
  std::set<HWND> seen_;
  std::thread thread_;
};

}  // namespace test_support

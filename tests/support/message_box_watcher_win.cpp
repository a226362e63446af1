// Answers this process's message boxes from a thread of its own, noting each box's text once.
#include "support/message_box_watcher_win.h"

namespace test_support {

MessageBoxWatcher::MessageBoxWatcher() : thread_([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
  stop_ = true;
  thread_.join();
}

std::vector<std::wstring> MessageBoxWatcher::Texts() {
  std::lock_guard<std::mutex> lock(mutex_);
  return texts_;
}

std::vector<int> MessageBoxWatcher::ScreenWidths() {
  std::lock_guard<std::mutex> lock(mutex_);
  return screen_widths_;
}

void MessageBoxWatcher::Watch() {
  while (!stop_) {
    EnumWindows(
        [](HWND window, LPARAM self) {
          reinterpret_cast<MessageBoxWatcher*>(self)->Look(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
    Sleep(50);
  }
}

void MessageBoxWatcher::Look(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (process != GetCurrentProcessId() || std::wstring(name) != L"#32770" ||
      !IsWindowVisible(window))
    return;
  if (seen_.insert(window).second) {
    wchar_t text[512] = {};
    GetDlgItemTextW(window, 0xFFFF, text, 512);  // the box's text control
    std::lock_guard<std::mutex> lock(mutex_);
    texts_.push_back(text);
    screen_widths_.push_back(GetSystemMetrics(SM_CXSCREEN));
  }
  // Answered again on every pass while it shows, in case a box was not ready for the first.
  PostMessageW(window, WM_COMMAND, IDOK, 0);
}

}  // namespace test_support

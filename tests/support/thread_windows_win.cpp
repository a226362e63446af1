// The calling thread's own top-level windows, the system's input-method windows left out.
#include "support/thread_windows_win.h"

#include <algorithm>

namespace test_support {
namespace {

bool IsInputMethodWindow(HWND window) {
  wchar_t name[8] = L"";
  GetClassNameW(window, name, 8);
  return std::wstring(name) == L"IME" || (GetClassLongPtrW(window, GCL_STYLE) & CS_IME) != 0;
}

}  // namespace

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        if (!IsInputMethodWindow(window))
          reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> WindowsAdded(const std::vector<HWND>& before, const std::vector<HWND>& now) {
  std::vector<HWND> added;
  for (HWND window : now) {
    if (std::find(before.begin(), before.end(), window) == before.end()) added.push_back(window);
  }
  return added;
}

std::wstring ClassNames(const std::vector<HWND>& windows) {
  std::wstring names;
  for (HWND window : windows) {
    wchar_t name[128] = L"";
    GetClassNameW(window, name, 128);
    names += std::wstring(names.empty() ? L"" : L", ") + name;
  }
  return names;
}

}  // namespace test_support

// Window classes of this program's own windows (forms, the display control) and the
// mouse messages they share.
#pragma once

#include <windows.h>

namespace winui {

// Registers the class `name` with double clicks on; a class already registered is left as it is.
// Every window class of this program's own layers goes through here.
void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr,
                             HCURSOR cursor = nullptr, HBRUSH background = nullptr);

// A press or double click of any mouse button.
inline bool IsMouseButtonDown(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
      return true;
  }
  return false;
}

}  // namespace winui

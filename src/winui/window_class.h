// Window classes of this program's own windows (forms, the display window) and the
// mouse messages they share.
#pragma once

#include <windows.h>

namespace velmora::winui {

// Registers the class `name` with double clicks on, and `style` besides; a class already
// registered is left as it is.
// Every window class of this program's own layers goes through here, with WindowObject's
// procedure. The preview's window is the one outside (PreviewWndProc says why).
void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr,
                             HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                             UINT style = 0);

// For WM_SETCURSOR: over the client area the pointer is taken away, and true says the message
// was handled; over the frame or anywhere else the system's own handling goes on.
inline bool HidePointerOverClient(LPARAM set_cursor_lparam) {
  if (LOWORD(set_cursor_lparam) != HTCLIENT) return false;
  SetCursor(nullptr);
  return true;
}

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

}  // namespace velmora::winui

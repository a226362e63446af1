// The preview's child window as a host sees it: finding it, waiting for it, and what it must be.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "support/message_pump_win.h"

namespace preview_e2e {

// The preview's child window inside `host`, if there is one.
inline HWND PreviewChildOf(HWND host) {
  return FindWindowExA(host, nullptr, "Zarvic2ScreenSaverPreview", nullptr);
}

// The child is found as soon as it exists; it is shown only as its creation completes. Null when
// it is not shown within `timeout_ms`.
inline HWND WaitForChild(HWND host, DWORD timeout_ms) {
  HWND child = nullptr;
  test_support::PumpUntil(
      [&] {
        child = PreviewChildOf(host);
        return child && (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE);
      },
      timeout_ms);
  return child;
}

// The child's caption and style, and that it lies over the whole of its host of width x height.
inline void ExpectChildOver(HWND child, HWND host, int width, int height) {
  char caption[64] = {};
  GetWindowTextA(child, caption, sizeof caption);
  EXPECT_STREQ(caption, "Tolvane");
  const LONG_PTR wanted = WS_CHILD | WS_VISIBLE | WS_DISABLED;
  EXPECT_EQ(GetWindowLongPtrA(child, GWL_STYLE) & wanted, wanted);
  EXPECT_EQ(GetParent(child), host);
  RECT child_area = {}, host_area = {};
  GetWindowRect(child, &child_area);
  GetWindowRect(host, &host_area);
  EXPECT_EQ(child_area.left, host_area.left);
  EXPECT_EQ(child_area.top, host_area.top);
  EXPECT_EQ(child_area.right - child_area.left, width);
  EXPECT_EQ(child_area.bottom - child_area.top, height);
}

}  // namespace preview_e2e

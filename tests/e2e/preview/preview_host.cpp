// The test's stand-in for the display settings page's preview window.
#include "e2e/preview/preview_host.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace preview_e2e {

HostWindow::HostWindow(int width, int height) {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"VelmoraE2ePreviewHost";
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  RegisterClassW(&window_class);
  handle_ = CreateWindowExW(WS_EX_TOPMOST, L"VelmoraE2ePreviewHost", L"Preview host",
                            WS_POPUP | WS_VISIBLE, 100, 100, width, height, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
}

HostWindow::~HostWindow() {
  Destroy();
}

void HostWindow::Destroy() {
  if (handle_ && IsWindow(handle_)) DestroyWindow(handle_);
}

std::wstring HostWindow::Decimal() const {
  return std::to_wstring(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle_)));
}

std::wstring HostWindow::Hexadecimal() const {
  wchar_t text[16];
  swprintf(text, 16, L"$%08X",
           static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle_)));
  return text;
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (condition()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE,
                              static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 10)),
                              QS_ALLINPUT);
  }
}

HWND PreviewChildOf(HWND host) {
  return FindWindowExA(host, nullptr, "Zarvic2ScreenSaverPreview", nullptr);
}

}  // namespace preview_e2e

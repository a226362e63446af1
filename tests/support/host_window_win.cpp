// Test windows: one class, registered once, whose procedure is the default one.
#include "support/host_window_win.h"

#include <cstdint>
#include <cstdio>

#include "support/message_pump_win.h"

namespace test_support {
namespace {

constexpr wchar_t kClassName[] = L"VelmoraTestHostWindow";
constexpr wchar_t kBrushProperty[] = L"VelmoraTestBackground";

// Each window paints its own background brush, if it was given one.
LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    if (auto brush = static_cast<HBRUSH>(GetPropW(window, kBrushProperty))) {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, brush);
      return 1;
    }
  }
  if (message == WM_NCDESTROY) RemovePropW(window, kBrushProperty);
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterOnce() {
  WNDCLASSW window_class = {};
  if (GetClassInfoW(GetModuleHandleW(nullptr), kClassName, &window_class)) return;
  window_class.lpfnWndProc = HostWindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&window_class);
}

}  // namespace

HostWindow::HostWindow(int width, int height, const HostWindowOptions& options) {
  RegisterOnce();
  handle_ = CreateWindowExW(options.topmost ? WS_EX_TOPMOST : 0, kClassName, options.title,
                            WS_POPUP | WS_VISIBLE | options.extra_style, options.left, options.top,
                            width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ && options.background) {
    SetPropW(handle_, kBrushProperty, options.background);
    InvalidateRect(handle_, nullptr, TRUE);
  }
}

HostWindow::~HostWindow() {
  Destroy();
}

void HostWindow::Destroy() {
  if (handle_ && IsWindow(handle_)) DestroyWindow(handle_);
  handle_ = nullptr;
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

PreviewHostWindow::PreviewHostWindow(int width, int height)
    : HostWindow(width, height,
                 {.left = 100,
                  .top = 100,
                  .topmost = true,
                  .background = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)),
                  .title = L"Preview host"}) {}

velmora::Rect WindowArea(HWND window) {
  RECT area = {};
  GetWindowRect(window, &area);
  return {area.left, area.top, area.right, area.bottom};
}

HWND PreviewChildOf(HWND host) {
  return FindWindowExA(host, nullptr, "Zarvic2ScreenSaverPreview", nullptr);
}

HWND ShownPreviewChildOf(HWND host) {
  const HWND child = PreviewChildOf(host);
  return child && (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) ? child : nullptr;
}

ForegroundThief::ForegroundThief() : window_(50, 50, {.topmost = true, .title = L"Other"}) {
  SetForegroundWindow(window_.Handle());
}

ForegroundThief::~ForegroundThief() {
  window_.Destroy();
}

void ForegroundThief::GiveBack(HWND owner) {
  window_.Destroy();
  if (!owner) return;
  ShowWindow(owner, SW_RESTORE);
  SetForegroundWindow(owner);
}

OtherThreadForegroundThief::OtherThreadForegroundThief() {
  stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, &OtherThreadForegroundThief::Run, stop_, 0, nullptr);
}

OtherThreadForegroundThief::~OtherThreadForegroundThief() {
  SetEvent(stop_);
  // The window's thread may send to this one while it goes.
  PumpUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, 5000);
  CloseHandle(thread_);
  CloseHandle(stop_);
}

DWORD WINAPI OtherThreadForegroundThief::Run(void* stop) {
  HostWindow thief(100, 100, {.title = L"Other program"});
  SetForegroundWindow(thief.Handle());
  while (MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace test_support

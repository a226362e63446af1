// The display's child window: its size, its paints and its mouse input.
#include "winui/display_window.h"

#include <windowsx.h>

#include "base/geometry_win.h"
#include "winui/win32_error.h"
#include "winui/window_class.h"

namespace velmora::winui {
namespace {

// The class name other programs see is the one the saver has always had.
constexpr wchar_t kDisplayWindowClassName[] = L"VelmoraDXDraw";

velmora::Rect ClientOf(HWND window) {
  RECT client = {};
  if (window) GetClientRect(window, &client);
  return velmora::FromRECT(client);
}

}  // namespace

DisplayWindow::DisplayWindow(HWND parent) {
  // A device context of its own, kept with the window: each frame's copy takes it without the
  // system making one (under Wine, a request to its server and a look for the X resources).
  RegisterWindowClassOnce(kDisplayWindowClassName, &WindowObject::WindowProc, nullptr,
                          LoadCursorW(nullptr, IDC_ARROW), nullptr, CS_OWNDC);
  const velmora::Rect client = ClientOf(parent);
  if (!CreateWindowExW(0, kDisplayWindowClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                       0, client.Width(), client.Height(), parent, nullptr,
                       GetModuleHandleW(nullptr), static_cast<WindowObject*>(this)))
    ThrowLastError("CreateWindowExW");
}

DisplayWindow::~DisplayWindow() {
  DestroyBoundWindow();
}

HDC DisplayWindow::DeviceContext() const {
  if (dc_window_ != Handle()) {
    dc_window_ = Handle();
    // Own device contexts are not released: the window keeps its own until it goes.
    dc_ = dc_window_ ? GetDC(dc_window_) : nullptr;
  }
  return dc_;
}

void DisplayWindow::FitParent() {
  if (!Handle()) return;
  const velmora::Rect client = ClientOf(GetParent(Handle()));
  MoveWindow(Handle(), 0, 0, client.Width(), client.Height(), TRUE);
}

velmora::Rect DisplayWindow::ClientArea() const {
  return ClientOf(Handle());
}

velmora::Rect DisplayWindow::ScreenArea() const {
  if (!Handle()) return {};
  RECT screen = velmora::ToRECT(ClientArea());
  MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
  return velmora::FromRECT(screen);
}

LRESULT DisplayWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETCURSOR:
      if (HidePointer && HidePointerOverClient(lparam)) return TRUE;
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      // Uncovered: what was copied onto the screen may be gone.
      ++paints_;
      PAINTSTRUCT paint;
      BeginPaint(Handle(), &paint);
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
  }
  if (IsMouseButtonDown(message)) {
    if (OnMouseDown) OnMouseDown(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    return 0;
  }
  return DefWindowProcW(Handle(), message, wparam, lparam);
}

}  // namespace velmora::winui

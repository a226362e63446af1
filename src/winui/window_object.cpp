// Binding windows to their objects.
#include "winui/window_object.h"

#include <exception>

#include "winui/application.h"

namespace winui {

WindowObject::~WindowObject() {
  DestroyBoundWindow();
}

void WindowObject::DestroyBoundWindow() {
  if (!hwnd_) return;
  HWND window = hwnd_;
  hwnd_ = nullptr;
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (IsWindow(window)) DestroyWindow(window);
}

LRESULT CALLBACK WindowObject::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* object = static_cast<WindowObject*>(create->lpCreateParams);
    object->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  }
  auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!object) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    object->hwnd_ = nullptr;
    object->WindowDestroyed();
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  try {
    return object->HandleMessage(message, wparam, lparam);
  } catch (const std::exception& error) {
    Application::Instance().ShowException(error);
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace winui

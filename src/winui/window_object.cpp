// Binding windows to their objects, and the window procedure that hands them their messages.
#include "winui/window_object.h"

#include <exception>

#include "winui/application.h"

namespace velmora::winui {

WindowObject::~WindowObject() {
  DestroyBoundWindow();
}

void WindowObject::Bind(HWND window) {
  hwnd_ = window;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void WindowObject::BindCreatedWindow(HWND window) {
  if (window) Bind(window);
}

void WindowObject::DestroyBoundWindow() {
  if (!hwnd_) return;
  HWND window = hwnd_;
  hwnd_ = nullptr;
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (IsWindow(window)) DestroyWindow(window);
}

WindowObject* WindowObject::ObjectOf(HWND window) {
  // Read in the window's own process without a call to the system's server, unlike a property:
  // every message of the program's windows comes through here.
  return window ? reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA))
                : nullptr;
}

LRESULT WindowObject::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK WindowObject::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    if (auto* object = static_cast<WindowObject*>(create->lpCreateParams)) object->Bind(hwnd);
  }
  // Activation moves between this program and another: the application asks again.
  if (message == WM_ACTIVATEAPP) Application::Instance().ActivationChanged();
  WindowObject* object = ObjectOf(hwnd);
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

}  // namespace velmora::winui

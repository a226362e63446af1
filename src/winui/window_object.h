// The one window procedure of this program's own windows (forms and the display control): a
// window is bound to its object when it is created (the object travels as the creation
// parameter), its messages go to the object's HandleMessage, an exception escaping that goes to
// the application's error display, and the binding ends with WM_NCDESTROY.
#pragma once

#include <windows.h>

namespace winui {

class WindowObject {
 public:
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;
  HWND Handle() const { return hwnd_; }

  // The procedure to register such windows' classes with.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  WindowObject() = default;
  // Unbinds and destroys the window, if there still is one: call from the destructor of the most
  // derived class, so that no message reaches a half-destroyed object.
  virtual ~WindowObject();
  void DestroyBoundWindow();

  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // The window has gone (WM_NCDESTROY); Handle() is null from here on.
  virtual void WindowDestroyed() {}

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace winui

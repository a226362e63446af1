// The one glue between this program's windows and their objects (forms, the display window, the
// child controls): a window is bound to its object through its user data, set as the window is
// created (the object travels as the creation parameter) or, for a window of a system class,
// just after; its messages go to the object's HandleMessage, an exception escaping that goes to
// the application's error display, and the binding ends with WM_NCDESTROY.
#pragma once

#include <windows.h>

namespace velmora::winui {

class WindowObject {
 public:
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;
  HWND Handle() const { return hwnd_; }

  // The procedure to register such windows' classes with.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  // The object bound to `window`, or nullptr.
  static WindowObject* ObjectOf(HWND window);

 protected:
  WindowObject() = default;
  // Unbinds and destroys the window, if there still is one: call from the destructor of the most
  // derived class, so that no message reaches a half-destroyed object.
  virtual ~WindowObject();
  void DestroyBoundWindow();
  // Binds a window whose messages go to a system class's own procedure (a button, an edit box):
  // ObjectOf finds this object for it, though HandleMessage never runs for it.
  void BindCreatedWindow(HWND window);

  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // The window has gone (WM_NCDESTROY); Handle() is null from here on.
  virtual void WindowDestroyed() {}

 private:
  void Bind(HWND window);

  HWND hwnd_ = nullptr;
};

}  // namespace velmora::winui

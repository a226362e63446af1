// DisplayWindow: the child window a display shows its frames in. It fills its parent's client
// area, counts the times it was asked to paint, hides the pointer on request and passes its mouse
// input to its owner as a control's events; it draws nothing itself.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "base/geometry.h"
#include "winui/window_object.h"

namespace velmora::winui {

class DisplayWindow : public WindowObject {
 public:
  // Makes the window as a child of `parent`, covering its client area.
  explicit DisplayWindow(HWND parent);
  ~DisplayWindow() override;

  // No mouse pointer over the window.
  bool HidePointer = false;
  // The owner's handlers of the window's mouse input, in client coordinates.
  std::function<void(int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;

  // Fills the parent's client area (Align alClient).
  void FitParent();
  // The client area's size, at (0, 0); empty once the window has gone.
  velmora::Rect ClientArea() const;
  // The client area on the screen.
  velmora::Rect ScreenArea() const;
  // Times the window was asked to paint: each time, the screen may have lost what was copied
  // onto it (another window lay over it).
  uint64_t PaintCount() const { return paints_; }
  // The window's own device context (its class keeps one for each window), taken once and kept
  // while the window lasts: a copy to the window needs no device context made for it. Null when
  // the system gives none.
  HDC DeviceContext() const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  uint64_t paints_ = 0;
  // The own device context, and the window it was taken for.
  mutable HDC dc_ = nullptr;
  mutable HWND dc_window_ = nullptr;
};

}  // namespace velmora::winui

// A cover: a black, borderless, always-on-top window over one monitor that the clock does not
// take. It hides the pointer, never takes the activation from the clock's window, and hands every
// input to the saver's handlers.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "base/geometry.h"
#include "winui/form.h"

namespace velmora::monitors {

struct CoverInputHandlers {
  std::function<void(char32_t character)> OnKeyPress;
  std::function<void()> OnMouseDown;
  // `client` in the cover's client area, whose top-left corner lies at `client_origin` on the
  // screen.
  std::function<void(Point client_origin, Point client)> OnMouseMove;
};

// The input of a window over a monitor (a cover, or another monitor's clock) handed to the
// saver's handlers: the message's result when it is such an input, nothing otherwise. The
// handlers may close the saver, and `window` with it: nothing of it is touched after them.
std::optional<LRESULT> HandOnMonitorInput(HWND window, const CoverInputHandlers& handlers,
                                          UINT message, WPARAM wparam, LPARAM lparam);
// A pointer move at `client` in `window`'s client area, handed to the saver's handlers.
void HandOnPointerMove(HWND window, const CoverInputHandlers& handlers, Point client);

// The form style of a window over `area`, a monitor's (a cover, or another monitor's clock):
// black, borderless, on top, the pointer hidden over it; a tool window, so that it has no
// taskbar entry, that never activates, so that the clock's window stays the active one, which
// its frame timer and a full-screen display need.
winui::FormStyle MonitorWindowStyle(const Rect& area);
// Puts such a `window` over `area` and shows it, without activating it, just below `above` in the
// z-order, or on top of it when `above` is null.
void PlaceOverMonitor(HWND window, const Rect& area, HWND above);

class MonitorCover : public winui::Form {
 public:
  // The window is made hidden; Place shows it.
  MonitorCover(const Rect& area, const CoverInputHandlers& handlers);
  ~MonitorCover() override;

  // Covers `area` and shows the window, without activating it, just below `above` in the
  // z-order, or on top of it when `above` is null.
  void Place(const Rect& area, HWND above);
  const Rect& Area() const { return area_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Rect area_;
  CoverInputHandlers handlers_;
};

}  // namespace velmora::monitors

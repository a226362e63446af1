// A cover: a black, borderless, always-on-top window over one monitor that the clock does not
// take. It hides the pointer, never takes the activation from the clock's window, and hands every
// input to the saver's handlers.
#pragma once

#include <windows.h>

#include <functional>

#include "base/geometry.h"
#include "winui/form.h"

namespace velmora {

struct CoverInputHandlers {
  std::function<void(char32_t character)> OnKeyPress;
  std::function<void()> OnMouseDown;
  // `client` in the cover's client area, whose top-left corner lies at `client_origin` on the
  // screen.
  std::function<void(Point client_origin, Point client)> OnMouseMove;
};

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

}  // namespace velmora

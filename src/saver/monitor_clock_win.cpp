// A monitor's clock window: placing it and its display's window, its input, and its monitor's
// scale.
#include "saver/monitor_clock_win.h"

#include <exception>

#include "monitors/monitor_scale_win.h"
#include "winui/window_class.h"

namespace velmora::saver {

MonitorClock::MonitorClock(const Rect& area, const monitors::CoverInputHandlers& handlers,
                           const std::wstring& module_folder, present::DeliveryOptions delivery)
    : area_(area), handlers_(handlers) {
  winui::FormStyle style;
  style.style = WS_POPUP | WS_CLIPCHILDREN;
  // As a cover's: no taskbar entry, and the saver's window stays the active one, which the
  // frame timer and a full-screen display need.
  style.ex_style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  style.client_width = area.Width();
  style.client_height = area.Height();
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  style.hide_pointer = true;
  CreateFormWindow(style);
  display_ = std::make_unique<ClockDisplay>(Handle(), module_folder, delivery);
  display_->Window().HidePointer = true;
  // The display's window covers this one: its mouse input is this window's.
  display_->Window().OnMouseDown = [this](int, int) {
    if (handlers_.OnMouseDown) handlers_.OnMouseDown();
  };
  display_->Window().OnMouseMove = [this](int x, int y) {
    monitors::HandOnPointerMove(Handle(), handlers_, {x, y});
  };
}

MonitorClock::~MonitorClock() {
  // The display goes while its window is still there.
  display_.reset();
  DestroyBoundWindow();
}

void MonitorClock::Place(const Rect& area, HWND above) {
  // Moved while open, a windowed display can hang Wine's DirectDraw, and its back surface would
  // keep the old size: it goes first, and its owner makes it again.
  try {
    display_->Close();
  } catch (const std::exception&) {
    // What the device could not let go of goes with it.
  }
  area_ = area;
  SetWindowPos(Handle(), above ? above : HWND_TOPMOST, area.left, area.top, area.Width(),
               area.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  display_->Window().FitParent();
}

LRESULT MonitorClock::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const std::optional<LRESULT> handled =
          monitors::HandOnMonitorInput(Handle(), handlers_, message, wparam, lparam))
    return *handled;
  switch (message) {
    case WM_DPICHANGED:
      // Also sent while Place moves the window onto a monitor of another scale; its owner sets
      // the scale again after a move all the same.
      if (const std::optional<clock::DisplayScale> scale = monitors::DpiChangeScale(wparam);
          scale && OnScaleChanged)
        OnScaleChanged(*scale);
      return 0;
    case WM_DESTROY:
      // The display lets its device go while its window is still there.
      try {
        if (display_) display_->Close();
      } catch (const std::exception&) {
        // What the device could not let go of goes with it.
      }
      break;
  }
  return DefaultHandling(message, wparam, lparam);
}

}  // namespace velmora::saver

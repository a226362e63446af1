// A monitor's clock window: placing it and its clock's display window, its input, and its
// monitor's scale.
#include "saver/monitor_clock_win.h"

#include <exception>

#include "monitors/monitor_scale_win.h"
#include "winui/window_class.h"

namespace velmora::saver {

MonitorClock::MonitorClock(const Rect& area, const monitors::CoverInputHandlers& handlers,
                           const MakeClock& make_clock)
    : area_(area), handlers_(handlers) {
  // A cover's, but for the clock's display window inside it.
  winui::FormStyle style = monitors::MonitorWindowStyle(area);
  style.style |= WS_CLIPCHILDREN;
  CreateFormWindow(style);
  clock_ = make_clock(Handle());
}

MonitorClock::~MonitorClock() {
  // The clock's display goes while its window is still there.
  clock_.reset();
  DestroyBoundWindow();
}

void MonitorClock::Place(const Rect& area, HWND above) {
  // Moved while open, a windowed display can hang Wine's DirectDraw, and its back surface would
  // keep the old size: it goes first, and its owner makes it again.
  try {
    clock_->Display().Close();
  } catch (const std::exception&) {
    // What the device could not let go of goes with it.
  }
  area_ = area;
  monitors::PlaceOverMonitor(Handle(), area, above);
  clock_->Display().Window().FitParent();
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
        if (clock_) clock_->Display().Close();
      } catch (const std::exception&) {
        // What the device could not let go of goes with it.
      }
      break;
  }
  return DefaultHandling(message, wparam, lparam);
}

}  // namespace velmora::saver

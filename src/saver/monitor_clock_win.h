// A monitor's clock: a borderless, always-on-top window of its own over one monitor besides the
// primary, holding one of the saver's clocks. Like a cover, it hides the pointer, never takes the
// activation from the saver's window, and hands every input on its own window to the saver's
// handlers; a change of its monitor's scale goes to its owner.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "base/geometry.h"
#include "monitors/monitor_cover_win.h"
#include "saver/saver_clock_win.h"
#include "winui/form.h"

namespace velmora::saver {

class MonitorClock : public winui::Form {
 public:
  // Makes the clock in the window given, its display's input wired as its owner wants.
  using MakeClock = std::function<std::unique_ptr<SaverClock>(HWND parent)>;

  // The window is made hidden, with its clock's display closed; Place shows it.
  MonitorClock(const Rect& area, const monitors::CoverInputHandlers& handlers,
               const MakeClock& make_clock);
  ~MonitorClock() override;

  // Covers `area` and shows the window, without activating it, just below `above` in the
  // z-order, or on top of it when `above` is null; the display's window fills it, its display
  // closed.
  void Place(const Rect& area, HWND above);
  const Rect& Area() const { return area_; }
  SaverClock& Clock() { return *clock_; }
  // The system's word that its monitor is now at `scale` (see DpiChangeScale); its owner draws the
  // clock at it. The window stays where it is.
  std::function<void(const clock::DisplayScale& scale)> OnScaleChanged;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Rect area_;
  monitors::CoverInputHandlers handlers_;
  std::unique_ptr<SaverClock> clock_;
};

}  // namespace velmora::saver

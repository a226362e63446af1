// A monitor's clock: a borderless, always-on-top window of its own over one monitor besides the
// primary, holding a clock's display and its motion. Like a cover, it hides the pointer, never
// takes the activation from the saver's window, and hands every input to the saver's handlers;
// a change of its monitor's scale goes to its owner.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "monitors/monitor_cover_win.h"
#include "present/delivery_options.h"
#include "saver/clock_display_win.h"
#include "saver/saver_state.h"
#include "winui/form.h"

namespace velmora::saver {

class MonitorClock : public winui::Form {
 public:
  // The window is made hidden, with its display closed; Place shows it. `module_folder` holds the
  // clock's "pict" folder.
  MonitorClock(const Rect& area, const monitors::CoverInputHandlers& handlers,
               const std::wstring& module_folder, present::DeliveryOptions delivery);
  ~MonitorClock() override;

  // Covers `area` and shows the window, without activating it, just below `above` in the
  // z-order, or on top of it when `above` is null; the display's window fills it, its display
  // closed.
  void Place(const Rect& area, HWND above);
  const Rect& Area() const { return area_; }
  ClockDisplay& Display() { return *display_; }
  // Its own motion, as the saver's clock has.
  clock::ClockState State;
  // The system's word that its monitor is now at `scale` (see DpiChangeScale); its owner draws the
  // clock at it. The window stays where it is.
  std::function<void(const clock::DisplayScale& scale)> OnScaleChanged;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Rect area_;
  monitors::CoverInputHandlers handlers_;
  std::unique_ptr<ClockDisplay> display_;
};

}  // namespace velmora::saver

// The saver's covers over the monitors its clocks do not take: made, moved and removed to follow
// the monitor list, and gone with the saver.
#pragma once

#include <windows.h>

#include <vector>

#include "monitors/monitor_cover_win.h"
#include "monitors/monitor_list.h"
#include "monitors/monitor_windows_win.h"

namespace velmora::monitors {

class MonitorCovers {
 public:
  MonitorCovers(const MonitorList& monitors, CoverInputHandlers handlers);
  MonitorCovers(const MonitorCovers&) = delete;
  MonitorCovers& operator=(const MonitorCovers&) = delete;

  // Covers every monitor but the primary as the list now gives them, each cover just below
  // `clock` in the z-order. A list the system cannot give leaves the covers as they are, and a
  // cover that cannot be made is left out. True when there were covers before or are now: the
  // desktop has more than the clock's monitor.
  bool Update(HWND clock);
  // The same over the areas given.
  bool Update(HWND clock, const std::vector<Rect>& areas);
  // Removes every cover. Safe inside a cover's own input handler: its object lives on until the
  // next Update or the end.
  void Clear() { covers_.Clear(); }

  std::vector<HWND> Windows() const { return covers_.Windows(); }

 private:
  const MonitorList& monitors_;
  MonitorWindows<MonitorCover> covers_;
};

}  // namespace velmora::monitors

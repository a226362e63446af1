// Where the saver puts its clocks and its black covers over the monitor list: a clock on every
// monitor, or the clock on the primary alone with covers over the rest.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "monitors/cover_layout.h"
#include "monitors/monitor_list.h"

namespace velmora::monitors {

struct SaverLayout {
  // The primary's area first (the saver's own window takes it, whatever its size), then one
  // rectangle per other monitor that gets a window of its own with a clock, in the list's order.
  // Empty only for an empty list.
  std::vector<Rect> clocks;
  // The monitors that get a black cover.
  std::vector<Rect> covers;
};

// With `clock_on_every_monitor`, every monitor gets a clock and none a cover: the primary (as
// CoverAreas chooses it) first, then the others, except a monitor of no size and one lying wholly
// inside a monitor given a clock already (mirrored); beyond kMaxCovers clocks besides the
// primary's, the rest of the list gets nothing. Without it, the clock is the primary's alone and
// the covers are CoverAreas'.
SaverLayout LayOutSaver(const std::vector<MonitorArea>& monitors, bool clock_on_every_monitor);

}  // namespace velmora::monitors

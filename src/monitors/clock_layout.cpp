// Choosing the clocks' and the covers' rectangles from the monitor list.
#include "monitors/clock_layout.h"

#include <algorithm>

namespace velmora::monitors {

// Gives the clocks and covers for a monitor list. The primary's area goes in first, unchecked,
// even when empty. CoverAreas chooses the primary by the same rule, so the lone clock gets no
// cover.
SaverLayout LayOutSaver(const std::vector<MonitorArea>& monitors, bool clock_on_every_monitor) {
  SaverLayout layout;
  if (monitors.empty()) return layout;
  const auto flagged = std::find_if(monitors.begin(), monitors.end(),
                                    [](const MonitorArea& monitor) { return monitor.primary; });
  const auto primary = flagged != monitors.end() ? flagged : monitors.begin();
  layout.clocks.push_back(primary->area);
  if (!clock_on_every_monitor) {
    layout.covers = CoverAreas(monitors);
    return layout;
  }
  for (auto monitor = monitors.begin(); monitor != monitors.end(); ++monitor) {
    // The primary's clock counts too: 65 in all.
    if (layout.clocks.size() == kMaxCovers + 1) break;
    const Rect& area = monitor->area;
    if (monitor == primary || IsEmpty(area)) continue;
    // Compares only with clocks already given, so a small monitor listed before a larger one
    // around it keeps its own.
    const bool shown = std::any_of(layout.clocks.begin(), layout.clocks.end(),
                                   [&](const Rect& clock) { return Contains(clock, area); });
    if (!shown) layout.clocks.push_back(area);
  }
  return layout;
}

}  // namespace velmora::monitors

// Choosing the covers' rectangles from the monitor list.
#include "monitors/cover_layout.h"

#include <algorithm>

namespace velmora::monitors {

// Picks the rectangles to cover in one pass over the list, passing over the primary and areas that
// need no cover of their own.
std::vector<Rect> CoverAreas(const std::vector<MonitorArea>& monitors) {
  std::vector<Rect> covers;
  if (monitors.empty()) return covers;
  const auto flagged = std::find_if(monitors.begin(), monitors.end(),
                                    [](const MonitorArea& monitor) { return monitor.primary; });
  const auto primary = flagged != monitors.end() ? flagged : monitors.begin();
  for (auto monitor = monitors.begin(); monitor != monitors.end(); ++monitor) {
    if (covers.size() == kMaxCovers) break;
    const Rect& area = monitor->area;
    // The position is compared, not the flag: a second monitor flagged primary still gets a cover
    // when it reaches outside the first.
    if (monitor == primary || IsEmpty(area) || Contains(primary->area, area)) continue;
    // Looks back only: a monitor listed before a larger one around it keeps its cover.
    const bool covered = std::any_of(covers.begin(), covers.end(),
                                     [&](const Rect& cover) { return Contains(cover, area); });
    if (!covered) covers.push_back(area);
  }
  return covers;
}

}  // namespace velmora::monitors

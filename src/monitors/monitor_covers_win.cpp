// Keeping one cover over each monitor that CoverAreas chooses.
#include "monitors/monitor_covers_win.h"

#include "monitors/cover_layout.h"

namespace velmora::monitors {

// Feeds MonitorWindows the areas CoverAreas picks, with a factory that holds its own copy of the
// handlers. The monitor list is kept by reference and must outlive this object.
MonitorCovers::MonitorCovers(const MonitorList& monitors, CoverInputHandlers handlers)
    : monitors_(monitors), covers_([handlers = std::move(handlers)](const Rect& area) {
        return std::make_unique<MonitorCover>(area, handlers);
      }) {}

bool MonitorCovers::Update(HWND clock) {
  const std::optional<std::vector<MonitorArea>> monitors = monitors_.Monitors();
  if (!monitors) return !covers_.Empty();
  return Update(clock, CoverAreas(*monitors));
}

bool MonitorCovers::Update(HWND clock, const std::vector<Rect>& areas) {
  // Read before the update, so going from one cover to none still gives true.
  const bool had_covers = !covers_.Empty();
  covers_.Update(clock, areas);
  return had_covers || !covers_.Empty();
}

}  // namespace velmora::monitors

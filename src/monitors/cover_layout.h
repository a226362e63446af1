// Where the saver puts its black covers: over every monitor but the primary, which the clock's
// window takes.
#pragma once

#include <cstddef>
#include <vector>

#include "base/geometry.h"
#include "monitors/monitor_list.h"

namespace velmora::monitors {

// More covers than any desk has monitors; a longer list is not a real desk, and the rest of it
// stays uncovered rather than the saver running out of windows.
inline constexpr size_t kMaxCovers = 64;

// One rectangle per monitor to cover, in the list's order. The primary is the monitor flagged
// primary, or the first one listed when none is. A monitor of no size gets no cover, nor does one
// lying wholly inside the primary (the clock's window covers it: a mirrored monitor) or inside a
// monitor covered already.
std::vector<Rect> CoverAreas(const std::vector<MonitorArea>& monitors);

}  // namespace velmora::monitors

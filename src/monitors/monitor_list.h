// The desktop's monitors as the system lists them. The saver reads them through this interface,
// so that a test can give it any layout.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"

namespace velmora::monitors {

struct MonitorArea {
  Rect area;  // on the virtual screen, where the primary usually has its top-left corner at (0, 0)
  bool primary = false;
  // The system's handle of the monitor, which names it in the list of DirectDraw devices; 0 where
  // it is not known.
  uintptr_t handle = 0;
  friend bool operator==(const MonitorArea&, const MonitorArea&) = default;
};

class MonitorList {
 public:
  virtual ~MonitorList() = default;
  // Every monitor, or nothing when the system cannot list them.
  virtual std::optional<std::vector<MonitorArea>> Monitors() const = 0;
};

}  // namespace velmora::monitors

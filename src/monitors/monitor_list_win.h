// The system's monitor list: EnumDisplayMonitors behind the saver's MonitorList.
#pragma once

#include "monitors/monitor_list.h"

namespace velmora::monitors {

class SystemMonitorList : public MonitorList {
 public:
  std::optional<std::vector<MonitorArea>> Monitors() const override;
};

}  // namespace velmora::monitors

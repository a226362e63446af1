// Monitors as EnumDisplayMonitors and GetMonitorInfoW give them.
#include "monitors/monitor_list_win.h"

#include <windows.h>

#include "base/geometry_win.h"

namespace velmora::monitors {
namespace {

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  // A monitor that went away while the list was read is left out.
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& area = info.rcMonitor;
  reinterpret_cast<std::vector<MonitorArea>*>(context)->push_back(
      {FromRECT(area), (info.dwFlags & MONITORINFOF_PRIMARY) != 0,
       reinterpret_cast<uintptr_t>(monitor)});
  return TRUE;
}

}  // namespace

std::optional<std::vector<MonitorArea>> SystemMonitorList::Monitors() const {
  std::vector<MonitorArea> monitors;
  if (!EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors)))
    return std::nullopt;
  return monitors;
}

}  // namespace velmora::monitors

// The display settings each system version reports.
#include "pause/display_setting.h"

namespace velmora::pause {

// Sorts versions by two lower bounds, newest first: 6.1 is below 6.2 but not below 6.0, so it gets
// MonitorPower alone.
std::vector<DisplaySetting> ReportedDisplaySettings(WindowsVersion version) {
  constexpr WindowsVersion kVista{6, 0}, kWindows8{6, 2};
  if (version >= kWindows8)
    return {DisplaySetting::SessionDisplay, DisplaySetting::ConsoleDisplay,
            DisplaySetting::MonitorPower};
  if (version >= kVista) return {DisplaySetting::MonitorPower};
  return {};
}

// ConsoleDisplay and MonitorPower both count as the console's.
bool IsConsoleDisplay(DisplaySetting setting) {
  return setting != DisplaySetting::SessionDisplay;
}

}  // namespace velmora::pause

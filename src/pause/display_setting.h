// Which of the system's display power settings tells the saver whether its monitor is lit: the
// session's own where the system reports it, else the console's, by what the version reports.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora::pause {

// The system's version, as the system itself reports it (6.0 Vista, 6.1 Windows 7, 6.2 Windows 8).
struct WindowsVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  friend auto operator<=>(const WindowsVersion&, const WindowsVersion&) = default;
};

enum class DisplaySetting {
  SessionDisplay,  // the monitors this session is shown on, wherever that is (Windows 8 on)
  ConsoleDisplay,  // the console's monitor: off, on or dimmed (Windows 8 on)
  MonitorPower,    // the console's monitors: off or on (Vista on)
};

// The settings that `version` reports, best first: registration alone proves nothing, as
// Windows 7 accepts a setting it never reports. Empty before Vista.
std::vector<DisplaySetting> ReportedDisplaySettings(WindowsVersion version);

// Whether the setting tells of the console's monitor, which is the session's own only while the
// session is shown at the console.
bool IsConsoleDisplay(DisplaySetting setting);

}  // namespace velmora::pause

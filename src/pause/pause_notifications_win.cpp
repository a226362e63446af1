// Registering for the monitor's power state and the session's changes, and reading their
// messages.
#include "pause/pause_notifications_win.h"

#include <cstring>

namespace velmora::pause {

PauseNotifications::PauseNotifications(HWND window, PauseSystem& system, PauseReasons& reasons)
    : window_(window), system_(system) {
  const WindowsVersion version = system.Version();
  session_registered_ = system.RegisterSessionChanges(window);
  // The system sends a setting's current state as it is registered, so a monitor already off
  // pauses the saver. Only a setting this version reports is worth registering.
  for (const DisplaySetting setting : ReportedDisplaySettings(version)) {
    power_setting_ = system.RegisterDisplaySetting(window, setting);
    if (power_setting_) break;
  }
  // Read after registering: a change from now on comes as a message, handled after this.
  reasons.Start(ReadSessionStart(version, system.Session()));
}

PauseNotifications::~PauseNotifications() {
  if (power_setting_) system_.UnregisterDisplaySetting(power_setting_);
  if (session_registered_) system_.UnregisterSessionChanges(window_);
}

bool PauseNotifications::Read(UINT message, WPARAM wparam, LPARAM lparam, PauseReasons& reasons) {
  if (message == WM_WTSSESSION_CHANGE) {
    reasons.Session(static_cast<uint32_t>(wparam));
    return true;
  }
  if (message != WM_POWERBROADCAST || wparam != PBT_POWERSETTINGCHANGE || !lparam) return false;
  const auto* message_data = reinterpret_cast<const POWERBROADCAST_SETTING*>(lparam);
  const std::optional<DisplaySetting> setting = DisplaySettingOf(message_data->PowerSetting);
  if (!setting || message_data->DataLength < sizeof(DWORD)) return false;
  DWORD value = 0;
  std::memcpy(&value, message_data->Data, sizeof(value));
  reasons.DisplayState(*setting, value);
  return true;
}

}  // namespace velmora::pause

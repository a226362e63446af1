// The system calls behind the saver's pause: the system's version, what it tells of the saver's
// session, and the registrations for the monitor's power and the session's changes. The saver
// reaches them through this interface, so that a test can be Windows 7, a remote session, or a
// session that starts locked.
#pragma once

#include <windows.h>

#include <optional>

#include "pause/display_setting.h"
#include "pause/session_start.h"

namespace velmora::pause {

class PauseSystem {
 public:
  virtual ~PauseSystem() = default;
  virtual WindowsVersion Version() = 0;
  virtual SessionNumbers Session() = 0;
  // Null where the system lacks the call or refuses the setting.
  virtual HPOWERNOTIFY RegisterDisplaySetting(HWND window, DisplaySetting setting) = 0;
  virtual void UnregisterDisplaySetting(HPOWERNOTIFY registration) = 0;
  // For this session's changes only; false where the system lacks the call or refuses.
  virtual bool RegisterSessionChanges(HWND window) = 0;
  virtual void UnregisterSessionChanges(HWND window) = 0;
};

// The running system's.
PauseSystem& SystemPause();

// The power setting's identifier in the system's messages, and back; none for other settings.
const GUID& DisplaySettingGuid(DisplaySetting setting);
std::optional<DisplaySetting> DisplaySettingOf(const GUID& guid);

}  // namespace velmora::pause

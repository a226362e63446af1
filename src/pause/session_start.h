// The saver's session as the saver starts: connected or not, locked or not, shown at the console
// or remotely, read from the system's numbers rather than assumed.
#pragma once

#include <cstdint>
#include <optional>

#include "pause/display_setting.h"

namespace velmora::pause {

struct SessionStart {
  bool disconnected = false;
  bool locked = false;
  // Shown at the physical console: only then is the console's monitor this session's own.
  bool at_console = true;
  friend bool operator==(const SessionStart&, const SessionStart&) = default;
};

// What the system tells of the session; empty where it could not tell.
struct SessionNumbers {
  std::optional<uint32_t> connect_state;  // WTS_CONNECTSTATE_CLASS: 0 active, 4 disconnected...
  // The extended session information's flags (Windows 7 on): 0 locked, 1 unlocked, -1 unknown.
  std::optional<int32_t> lock_flags;
  uint32_t own_session = 0;
  uint32_t console_session = 0;  // the session attached to the console; 0xFFFFFFFF for none
  bool remote = false;           // the system metric for a remote session
};

// Windows 7 and Server 2008 R2 give the lock flags the other way round (a documented defect).
// Whatever cannot be told is taken for the state in which someone can see the saver.
SessionStart ReadSessionStart(WindowsVersion version, const SessionNumbers& numbers);

}  // namespace velmora::pause

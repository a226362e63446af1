// Why the saver stops drawing while nobody can see it: its monitor off, the session
// disconnected, the session locked. Any of them may hold at once; frames run only when none does.
#pragma once

#include <cstdint>

#include "pause/display_setting.h"
#include "pause/session_start.h"

namespace velmora::pause {

// The monitor's power state the system reports: 0 off, 1 on, 2 dimmed (still lit, still drawn). Any
// other value is taken for on: a saver that draws into a dark screen wastes power, one that
// stays dark on a lit screen is broken.
enum class DisplayPower : uint32_t { Off = 0, On = 1, Dimmed = 2 };

// The session changes the saver follows, with the system's codes.
enum class SessionChange : uint32_t {
  ConsoleConnect = 1,
  ConsoleDisconnect = 2,
  RemoteConnect = 3,
  RemoteDisconnect = 4,
  Lock = 7,
  Unlock = 8,
};

class PauseReasons {
 public:
  // The session as the system reports it at start, before any change arrives.
  void Start(const SessionStart& start);
  // A monitor's power state as a setting reports it; any value but off counts as lit. The
  // console's monitor is followed only while the session is shown at the console: a remote
  // session's screen is lit whatever the console's monitor does.
  void DisplayState(DisplaySetting setting, uint32_t value);
  // A session change by its code; codes the saver does not follow change nothing.
  void Session(uint32_t code);

  bool Paused() const {
    return session_display_off_ || console_display_off_ || disconnected_ || locked_;
  }

 private:
  bool session_display_off_ = false;
  bool console_display_off_ = false;  // only ever set while at the console
  // A session is shown either at the console or remotely: whichever way it connects, it is
  // present again, and whichever way it goes, it is not.
  bool disconnected_ = false;
  bool locked_ = false;
  bool at_console_ = true;
};

}  // namespace velmora::pause

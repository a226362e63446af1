// The pause rules: each reason is set and cleared by its own events only.
#include "pause/pause_reasons.h"

namespace velmora::pause {

void PauseReasons::Start(const SessionStart& start) {
  disconnected_ = start.disconnected;
  locked_ = start.locked;
  at_console_ = start.at_console;
  if (!at_console_) console_display_off_ = false;
}

void PauseReasons::DisplayState(DisplaySetting setting, uint32_t value) {
  const bool off = value == static_cast<uint32_t>(DisplayPower::Off);
  if (!IsConsoleDisplay(setting)) {
    session_display_off_ = off;
  } else if (at_console_) {
    console_display_off_ = off;
  }
}

void PauseReasons::Session(uint32_t code) {
  switch (static_cast<SessionChange>(code)) {
    case SessionChange::ConsoleConnect:
      disconnected_ = false;
      at_console_ = true;
      break;
    case SessionChange::RemoteConnect:
      disconnected_ = false;
      // The console's monitor is someone else's now; what it said of it no longer holds.
      at_console_ = false;
      console_display_off_ = false;
      break;
    case SessionChange::ConsoleDisconnect:
    case SessionChange::RemoteDisconnect:
      disconnected_ = true;
      break;
    case SessionChange::Lock:
      locked_ = true;
      break;
    case SessionChange::Unlock:
      locked_ = false;
      break;
  }
}

}  // namespace velmora::pause

// The pause rules: each reason is set and cleared by its own events only.
#include "saver/pause_reasons.h"

namespace velmora {

void PauseReasons::DisplayState(uint32_t value) {
  display_off_ = value == static_cast<uint32_t>(DisplayPower::Off);
}

void PauseReasons::Session(uint32_t code) {
  switch (static_cast<SessionChange>(code)) {
    case SessionChange::ConsoleConnect:
    case SessionChange::RemoteConnect:
      disconnected_ = false;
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

}  // namespace velmora

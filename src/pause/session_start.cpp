// Reading the session's state at start from the system's numbers.
#include "pause/session_start.h"

namespace velmora::pause {
namespace {

constexpr uint32_t kDisconnected = 4;  // WTSDisconnected
constexpr int32_t kLockedFlag = 0;     // WTS_SESSIONSTATE_LOCK
constexpr int32_t kUnlockedFlag = 1;   // WTS_SESSIONSTATE_UNLOCK

}  // namespace

SessionStart ReadSessionStart(WindowsVersion version, const SessionNumbers& numbers) {
  SessionStart start;
  start.disconnected = numbers.connect_state == kDisconnected;
  if (numbers.lock_flags) {
    const bool flags_reversed = version == WindowsVersion{6, 1};
    start.locked = *numbers.lock_flags == (flags_reversed ? kUnlockedFlag : kLockedFlag);
  }
  start.at_console = !numbers.remote && numbers.own_session == numbers.console_session;
  return start;
}

}  // namespace velmora::pause

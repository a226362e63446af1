// Why the saver stops drawing while nobody can see it: the display off, the session
// disconnected, the session locked. Any of them may hold at once; frames run only when none does.
#pragma once

#include <cstdint>

namespace velmora {

// The display state the system reports: 0 off, 1 on, 2 dimmed (still lit, still drawn). Any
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
  // The display's state as reported; any value but off counts as lit.
  void DisplayState(uint32_t value);
  // A session change by its code; codes the saver does not follow change nothing.
  void Session(uint32_t code);

  bool Paused() const { return display_off_ || disconnected_ || locked_; }

 private:
  bool display_off_ = false;
  // A session is shown either at the console or remotely: whichever way it connects, it is
  // present again, and whichever way it goes, it is not.
  bool disconnected_ = false;
  bool locked_ = false;
};

}  // namespace velmora

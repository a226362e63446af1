// The system's word on whether anyone can see the saver: the session's state as the saver starts,
// then its monitor's power state and its session's connection and lock, registered for a window
// and read from its messages into PauseReasons. What the system cannot tell is taken for the
// state in which someone can see the saver, and it draws.
#pragma once

#include <windows.h>

#include "pause/pause_reasons.h"
#include "pause/pause_system_win.h"

namespace velmora::pause {

class PauseNotifications {
 public:
  // Registers `window` for both, then reads the session's state at start into `reasons`; what
  // the system lacks is left out quietly.
  PauseNotifications(HWND window, PauseSystem& system, PauseReasons& reasons);
  // Unregisters; before the window is destroyed.
  ~PauseNotifications();
  PauseNotifications(const PauseNotifications&) = delete;
  PauseNotifications& operator=(const PauseNotifications&) = delete;

  // Reads a window message into `reasons`; true when it was one of these notifications.
  static bool Read(UINT message, WPARAM wparam, LPARAM lparam, PauseReasons& reasons);

 private:
  HWND window_;
  PauseSystem& system_;
  HPOWERNOTIFY power_setting_ = nullptr;
  bool session_registered_ = false;
};

}  // namespace velmora::pause

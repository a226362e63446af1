// The system's word on whether anyone can see the saver: the console display's power state and
// this session's connection and lock, registered for a window at run time and read from its
// messages into PauseReasons. A system without either registration leaves that reason unknown,
// and the saver draws.
#pragma once

#include <windows.h>

#include "saver/pause_reasons.h"

namespace velmora {

class PauseNotifications {
 public:
  // Registers `window` for both; what the system lacks is left out quietly.
  explicit PauseNotifications(HWND window);
  // Unregisters; before the window is destroyed.
  ~PauseNotifications();
  PauseNotifications(const PauseNotifications&) = delete;
  PauseNotifications& operator=(const PauseNotifications&) = delete;

  // Reads a window message into `reasons`; true when it was one of these notifications.
  static bool Read(UINT message, WPARAM wparam, LPARAM lparam, PauseReasons& reasons);

 private:
  HWND window_;
  HPOWERNOTIFY display_ = nullptr;
  bool session_registered_ = false;
};

}  // namespace velmora

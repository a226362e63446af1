// The frame timer rides on the application's loop wait (loop_wait_win).
#include "present/refresh_timer_win.h"

#include "present/loop_wait_win.h"

namespace velmora::present {

RefreshTimer::~RefreshTimer() {
  SetEnabled(false);
}

void RefreshTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // One going leaves another's frames alone.
  if (enabled) {
    DriveFrames(this);
  } else if (DrivingFrameTimer() == this) {
    DriveFrames(nullptr);
  }
}

}  // namespace velmora::present

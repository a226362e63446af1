// A loop timer's deadlines, on the pacing clock the loop's wait goes by.
#include "present/loop_timer_win.h"

#include <chrono>

#include "present/loop_wait_win.h"
#include "present/present_pacing_win.h"

namespace velmora::present {

size_t LoopTimer::LiveCount() {
  return RunningLoopTimers();
}

LoopTimer::~LoopTimer() {
  enabled_ = false;
  Update();
}

void LoopTimer::SetInterval(uint32_t milliseconds) {
  interval_ms_ = milliseconds;
  Update();
}

void LoopTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void LoopTimer::Update() {
  if (!enabled_ || interval_ms_ == 0) {
    deadline_.Stop();
    LoopTimerRuns(this, false);
    return;
  }
  deadline_.Start(std::chrono::milliseconds(interval_ms_), PacingClock());
  LoopTimerRuns(this, true);
}

}  // namespace velmora::present

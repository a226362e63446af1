// The application's loop wait, shared by the frame timer (refresh_timer_win) and the loop timers
// (loop_timer_win), and set on the application while either runs: each pass is the frame pacing's
// one wait, for the first of a message, a refresh due while frames run and the timers' next
// deadline; then the timers due, then the frame.
#pragma once

#include <cstddef>

namespace velmora::present {

class RefreshTimer;
class LoopTimer;

// The frame timer whose frames the wait serves from now, or none.
void DriveFrames(RefreshTimer* timer);
RefreshTimer* DrivingFrameTimer();
// Whether `timer`'s deadlines are served from now.
void LoopTimerRuns(LoopTimer* timer, bool runs);
size_t RunningLoopTimers();

}  // namespace velmora::present

// LoopTimer: a timer that the loop's one wait serves (loop_wait_win), with no system timer, no
// WM_TIMER and no wait of its own: OnTimer runs every Interval milliseconds from the loop, at the
// pass that finds it due (while frames run, at each frame's pass), once however often it came due
// since the last pass. Interval 0 never fires; enabled again, it counts from then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "present/periodic_deadline.h"

namespace velmora::present {

class LoopTimer {
 public:
  LoopTimer() = default;
  ~LoopTimer();
  LoopTimer(const LoopTimer&) = delete;
  LoopTimer& operator=(const LoopTimer&) = delete;

  std::function<void()> OnTimer;

  uint32_t Interval() const { return interval_ms_; }
  // A new interval starts the count again.
  void SetInterval(uint32_t milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // For the loop's wait: the next deadline, seen at `now`, and whether it came due by `now`.
  std::optional<Nanoseconds> Next(Nanoseconds now) { return deadline_.Next(now); }
  bool Take(Nanoseconds now) { return deadline_.Take(now); }

  // For tests: loop timers running in the whole process.
  static size_t LiveCount();

 private:
  void Update();

  uint32_t interval_ms_ = 1000;
  bool enabled_ = true;
  PeriodicDeadline deadline_;
};

}  // namespace velmora::present

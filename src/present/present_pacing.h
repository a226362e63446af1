// When a present (a windowed copy or a full-screen flip) may go to the screen: one refresh of the
// display after the last one, either by the system's own wait for the vertical blank (when it
// really blocks) or by a timer set to the refresh period. Times are read from one monotonic
// clock, in nanoseconds.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace velmora::present {

using Nanoseconds = std::chrono::nanoseconds;

// The slowest display paced at its own rate: film modes of 23.976 Hz, which the system reports
// as 23 Hz. No timer holds a present longer than one of its frames.
inline constexpr Nanoseconds kLongestRefreshPeriod{1'000'000'000 / 23};
// How long a present waits for the system's wait for the refresh, and the longest such wait that
// still counts as working: a frame of the slowest display, and half of one more for waking the
// program after its blank.
inline constexpr Nanoseconds kRefreshWaitLimit{kLongestRefreshPeriod * 3 / 2};
// Nor is a refresh taken to be shorter than a millisecond.
inline constexpr Nanoseconds kShortestRefreshPeriod{1'000'000};

// One refresh of a display that reports `hertz`: 60 Hz when it reports none (the system gives 0
// or 1 for "the hardware's default"), and within the longest and shortest periods above.
Nanoseconds RefreshPeriod(int32_t hertz);

// One refresh of a display mode just set, which reports `mode_hertz`: the system may still report
// the desktop's rate for the display (`display_hertz`), so the mode's own rate comes first, the
// display's only where the mode gives none (0 or 1), and 60 Hz where neither does.
Nanoseconds ModeRefreshPeriod(int32_t mode_hertz, int32_t display_hertz);

// A reading of a counter that runs at `frequency` ticks a second, in nanoseconds; exact for any
// reading, however large. 0 when the frequency is not positive.
Nanoseconds CounterToNanoseconds(int64_t ticks, int64_t frequency);

// Presents one period apart on a grid of deadlines. A present a little late keeps the grid, so
// the next wait is shorter and the rate holds on average; one that is a whole period or more late
// (a slow frame, a suspended machine, a clock that jumped forwards) starts a new grid at once.
// A deadline more than one period ahead (a clock that jumped backwards) is pulled in.
class DeadlineGrid {
 public:
  explicit DeadlineGrid(Nanoseconds period);

  // How long to wait from `now` before the present; from 0 to one period. The caller waits that
  // long and presents; the next call counts from that present's deadline.
  Nanoseconds WaitBeforePresent(Nanoseconds now);
  // Drops the grid: the next present goes at once and starts a new one.
  void Restart() { deadline_.reset(); }
  Nanoseconds Period() const { return period_; }

 private:
  Nanoseconds period_;
  std::optional<Nanoseconds> deadline_;
};

// Whether the system's wait for the next refresh really waits. It does not when it returns at
// once (as some drivers and Wine do), so that presents follow each other by less than three
// quarters of a refresh several times running; and it is not to be relied on once one wait has
// blocked longer than kRefreshWaitLimit (a display asleep may keep it waiting). The verdict
// against it is final.
class BlockingWaitJudge {
 public:
  explicit BlockingWaitJudge(Nanoseconds period) : period_(period) {}

  // One wait that succeeded, from `start` to `end` on the pacing clock.
  void Record(Nanoseconds start, Nanoseconds end);
  bool Trusted() const { return trusted_; }

  // Quick returns in a row that condemn the wait.
  static constexpr int kQuickReturnsToCondemn = 3;

 private:
  Nanoseconds period_;
  std::optional<Nanoseconds> last_end_;
  int quick_returns_ = 0;
  bool trusted_ = true;
};

// Whether the loop's wait, ended by its own timeout, wakes on time. Where the system's tick is
// coarse (about 16 ms on Windows unless some program asks for a finer one) it wakes late, and a
// high-resolution timer is set beside the timeout; where it wakes on time (a finer tick, Wine),
// the timer, one more call to the system every frame, is left out. The verdict for the timer is
// final.
class TimeoutJudge {
 public:
  // A wait meant to end at `until` by its timeout ended at `woke`.
  void Record(Nanoseconds until, Nanoseconds woke);
  bool NeedsTimer() const { return needs_timer_; }

  // Later than this counts as late: the timeout is whole milliseconds, rounded up, and a timer
  // of a millisecond's grain may add one more; a coarse tick is mostly later.
  static constexpr Nanoseconds kLate{4'000'000};
  // Late wakes in a row that call for the timer: a loaded machine wakes late now and then.
  static constexpr int kLateToCondemn = 3;

 private:
  int late_ = 0;
  bool needs_timer_ = false;
};

}  // namespace velmora::present

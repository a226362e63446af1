// The pacing's arithmetic: refresh periods, counter readings and the grid of deadlines.
#include "present/present_pacing.h"

#include <algorithm>
#include <limits>

namespace velmora::present {

Nanoseconds RefreshPeriod(int32_t hertz) {
  if (hertz <= 1) hertz = 60;
  const Nanoseconds period{1'000'000'000 / hertz};
  return std::clamp(period, kShortestRefreshPeriod, kLongestRefreshPeriod);
}

Nanoseconds ModeRefreshPeriod(int32_t mode_hertz, int32_t display_hertz) {
  return RefreshPeriod(mode_hertz > 1 ? mode_hertz : display_hertz);
}

Nanoseconds CounterToNanoseconds(int64_t ticks, int64_t frequency) {
  if (frequency <= 0) return Nanoseconds{0};
  constexpr int64_t kPerSecond = 1'000'000'000;
  const int64_t seconds = ticks / frequency;
  const int64_t rest = ticks % frequency;
  // rest * 10^9 fits in 64 bits for any counter up to 9.2 GHz; a faster one loses only
  // fractions of a nanosecond through the division in floating point.
  const int64_t fraction =
      frequency <= std::numeric_limits<int64_t>::max() / kPerSecond
          ? rest * kPerSecond / frequency
          : static_cast<int64_t>(static_cast<long double>(rest) * kPerSecond / frequency);
  return Nanoseconds{seconds * kPerSecond + fraction};
}

DeadlineGrid::DeadlineGrid(Nanoseconds period)
    : period_(std::clamp(period, kShortestRefreshPeriod, kLongestRefreshPeriod)) {}

Nanoseconds DeadlineGrid::WaitBeforePresent(Nanoseconds now) {
  if (!deadline_) {
    deadline_ = now;
    return Nanoseconds{0};
  }
  Nanoseconds next = *deadline_ + period_;
  if (next <= now) {
    // Late. Less than a period late keeps the grid, so that the next wait makes up for it.
    if (now - next >= period_) next = now;
    deadline_ = next;
    return Nanoseconds{0};
  }
  if (next - now > period_) next = now + period_;
  deadline_ = next;
  return next - now;
}

void BlockingWaitJudge::Record(Nanoseconds start, Nanoseconds end) {
  if (end - start > kRefreshWaitLimit) trusted_ = false;
  // Waits that really wait end a whole refresh apart, give or take the system's lateness in
  // waking the program.
  if (last_end_ && end - *last_end_ < period_ * 3 / 4) {
    if (++quick_returns_ >= kQuickReturnsToCondemn) trusted_ = false;
  } else {
    quick_returns_ = 0;
  }
  last_end_ = end;
}

void TimeoutJudge::Record(Nanoseconds until, Nanoseconds woke) {
  if (woke - until > kLate) {
    if (++late_ >= kLateToCondemn) needs_timer_ = true;
  } else {
    late_ = 0;
  }
}

}  // namespace velmora::present

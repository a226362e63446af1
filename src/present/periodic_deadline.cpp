// A timer's deadlines on one grid, taken once however late.
#include "present/periodic_deadline.h"

namespace velmora::present {

void PeriodicDeadline::Start(Nanoseconds period, Nanoseconds now) {
  period_ = period;
  if (period <= Nanoseconds{0}) {
    next_.reset();
    return;
  }
  next_ = now + period;
}

std::optional<Nanoseconds> PeriodicDeadline::Next(Nanoseconds now) {
  if (next_ && *next_ - now > period_) next_ = now + period_;
  return next_;
}

bool PeriodicDeadline::Take(Nanoseconds now) {
  if (!Next(now) || now < *next_) return false;
  // Every deadline passed is this one: the grid goes on from the first after now.
  *next_ += ((now - *next_) / period_ + 1) * period_;
  return true;
}

}  // namespace velmora::present

// The deadlines of a timer that the loop's one wait serves in place of a system timer: due every
// period from its start, on one grid. A deadline that came due several times between two looks is
// taken once, as the system's timer messages are, and the next stays on the grid. Portable: the
// times come from the loop's clock.
#pragma once

#include <optional>

#include "present/present_pacing.h"

namespace velmora::present {

class PeriodicDeadline {
 public:
  // Due every `period` from `now` on, the first a period from now; never for a period of 0 or
  // less. Starting again starts the count again, as setting a system timer again does.
  void Start(Nanoseconds period, Nanoseconds now);
  // Never due until started again: a timer stopped and started later owes nothing of the time
  // between.
  void Stop() { next_.reset(); }

  // When it is next due, seen at `now`; nothing when stopped or never due. A deadline more than a
  // period ahead (the clock went backwards) is pulled in to a period from `now`.
  std::optional<Nanoseconds> Next(Nanoseconds now);
  // Whether it came due by `now`: true once however many periods passed; the next deadline is then
  // the first of its grid after `now`.
  bool Take(Nanoseconds now);

 private:
  Nanoseconds period_{0};
  std::optional<Nanoseconds> next_;
};

}  // namespace velmora::present

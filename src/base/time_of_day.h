// The local time of day as a clock face shows it; fractions of a second are not used.
#pragma once

namespace velmora {

struct TimeOfDay {
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// The system's local clock, sampled once per call (Windows builds).
TimeOfDay LocalTimeOfDay();

}  // namespace velmora

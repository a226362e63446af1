// Frame-rate windows. Millisecond clocks wrap after 49.7 days: differences are taken unsigned.
#include "drawing/frame_rate.h"

#include <cmath>

namespace velmora::drawing {

// Counts ticks over windows of at least a second and turns each finished window into a whole rate,
// halves going to the even neighbour; until the first window ends the rate stays 0.
int64_t RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  auto result = static_cast<int64_t>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0))) ++result;
  return result;
}

void FrameRateCounter::Start(uint32_t now_ms) {
  window_start_ms_ = now_ms;
  ticks_ = 0;
  frames_per_second_ = 0;
}

void FrameRateCounter::Tick(uint32_t now_ms) {
  ++ticks_;
  const uint32_t elapsed = now_ms - window_start_ms_;
  if (elapsed < 1000) return;
  // Divided by the window's real length, at least 1000 here: 61 ticks in 1016 ms give 60.04, so
  // 60.
  frames_per_second_ =
      static_cast<int32_t>(RoundHalfEven(static_cast<double>(ticks_) * 1000.0 / elapsed));
  window_start_ms_ = now_ms;
  ticks_ = 0;
}

}  // namespace velmora::drawing

// Frame-rate windows. Millisecond clocks wrap after 49.7 days: differences are taken unsigned.
#include "clock/frame_rate.h"

#include "base/rounding.h"

namespace velmora::clock {

void FrameRateCounter::Start(uint32_t now_ms) {
  window_start_ms_ = now_ms;
  ticks_ = 0;
  frames_per_second_ = 0;
}

void FrameRateCounter::Restart(uint32_t now_ms) {
  window_start_ms_ = now_ms;
  ticks_ = 0;
}

void FrameRateCounter::Tick(uint32_t now_ms) {
  ++ticks_;
  const uint32_t elapsed = now_ms - window_start_ms_;
  if (elapsed < 1000) return;
  frames_per_second_ = RoundHalfEven(static_cast<double>(ticks_) * 1000.0 / elapsed);
  window_start_ms_ = now_ms;
  ticks_ = 0;
}

}  // namespace velmora::clock

// The frame timer's rate measurement: ticks counted over windows of at least one second.
#pragma once

#include <cstdint>

namespace velmora::clock {

class FrameRateCounter {
 public:
  // Starts a fresh window at `now_ms`; the rate reads 0 until that window ends.
  void Start(uint32_t now_ms);
  // Starts a fresh window at `now_ms` after a time without frames, keeping the last rate
  // measured until that window ends: the gap is no frame rate.
  void Restart(uint32_t now_ms);
  // Counts one tick; closes the window once it has lasted 1000 ms or more.
  void Tick(uint32_t now_ms);
  int32_t FramesPerSecond() const { return frames_per_second_; }

 private:
  uint32_t window_start_ms_ = 0;
  uint32_t ticks_ = 0;
  int32_t frames_per_second_ = 0;
};

}  // namespace velmora::clock

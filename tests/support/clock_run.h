// A run of frames of one clock, composed as the saver composes them into a recording target, for
// the checks that hold a whole run against a record (a digest, or the other build's print): the
// target jumping and the measured rate changing now and then, the hands going round the day.
// Portable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/time_of_day.h"
#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "support/recording_frame_target.h"

namespace test_support {

// A clock's settings and display.
struct ClockRun {
  int width, height;
  double lag;
  bool auto_lag;
  int amplitude;  // in 96-dpi pixels, as set
  bool pictures, fps, background;
  uint32_t seed;
};

// How the run goes: `frames` frames, the measured rate taking the next of `frame_rates` every
// `rate_every` frames (from the first); the target jumps every 40.
struct RunPace {
  int frames;
  int rate_every;
  std::vector<int> frame_rates;
};

// Pictures of odd sizes, so that every halving in the placement counts; `multiple` times those
// sizes, as a display enlarges them.
void GiveOddPictureSizes(RecordingFrameTarget& target, int multiple = 1);

// What each frame drew, at which time, and the clock after it.
using FrameVisit =
    std::function<void(int frame, const velmora::TimeOfDay& time, const std::vector<Drawn>& drawn,
                       const velmora::clock::ClockMotion& clock)>;

// Composes the run's frames on a target with odd picture sizes (enlarged by the scale's multiple)
// and calls `visit` after each, every length at `scale` and the amplitude the setting at it (96
// dpi's, which changes nothing, where none is given).
void RunClockFrames(const ClockRun& run, std::optional<velmora::clock::DisplayScale> scale,
                    const RunPace& pace, const FrameVisit& visit);

}  // namespace test_support

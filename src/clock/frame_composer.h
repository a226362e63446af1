// Composing one frame of the full-screen clock: the back surface is cleared, the background
// drawn, and the motion model stepped point by point while the face is drawn on its points.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>

#include "base/geometry.h"
#include "base/time_of_day.h"
#include "clock/clock_model.h"
#include "clock/display_scale.h"
#include "clock/frame_target.h"
#include "clock/wander_target.h"

namespace velmora::clock {

using TimeSource = std::function<TimeOfDay()>;

// One clock's motion: each clock on the screen sways, and drifts its background, by itself.
struct ClockMotion {
  ClockModel model;
  // How far the background has drifted, in real pixels: its tiles start there.
  Offset background_offset;
  // Where its path has gone, while it wanders.
  WanderState wander;
};

// What a frame reads of the saver that shows it: which parts are drawn, and the measured rate.
struct FrameFeatures {
  bool ShowFps = false;
  bool Pictures = false;
  bool Background = false;
  bool BackgroundMove = false;
  // The point the target jumps around travels the clock's path, and the frame-rate read-out goes
  // from corner to corner; off, every frame is the clock's of old.
  bool Wander = false;
  int32_t frames_per_second = 0;
  // The frame's time on a millisecond clock: a wandering clock's path goes on by it.
  uint32_t now_ms = 0;
};

// What became of a frame's numerals (and the frame-rate read-out before them).
struct FrameResult {
  // What cut them short, if anything: the frame went on without them, but a display that fails
  // this way every frame is failing.
  std::exception_ptr numerals_failure;
};

// Composes and presents one frame of a clock, stepping its `motion` and sampling `local_time`
// once, every length at `scale` (its monitor's); the caller has made sure that a frame can be
// drawn. A failure while the numerals are drawn only
// cuts them short, and is given in the result; any other failure propagates before the frame is
// presented.
FrameResult ComposeFrame(FrameTarget& target, ClockMotion& motion, const DisplayScale& scale,
                         const FrameFeatures& features, const TimeSource& local_time);

}  // namespace velmora::clock

// Composing one frame of the full-screen clock: the back surface is cleared, the background
// drawn, and the motion model stepped point by point while the face is drawn on its points.
#pragma once

#include <exception>
#include <functional>

#include "base/time_of_day.h"
#include "saver/frame_target.h"
#include "saver/saver_state.h"

namespace velmora {

using TimeSource = std::function<TimeOfDay()>;

// What became of a frame's numerals (and the frame-rate read-out before them).
struct FrameResult {
  // What cut them short, if anything: the frame went on without them, but a display that fails
  // this way every frame is failing.
  std::exception_ptr numerals_failure;
};

// Composes and presents one frame of `clock`, stepping its motion and sampling `local_time` once;
// the caller has made sure that a frame can be drawn. A failure while the numerals are drawn only
// cuts them short, and is given in the result; any other failure propagates before the frame is
// presented.
FrameResult ComposeFrame(FrameTarget& target, ClockState& clock, const SaverState& saver,
                         const TimeSource& local_time);

}  // namespace velmora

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

struct FrameResult {
  bool presented = false;
  // What cut the numerals (and the frame-rate read-out) short in a presented frame, if anything:
  // the frame went on without them, but a display that fails this way every frame is failing.
  std::exception_ptr numerals_failure;
};

// Composes and presents one frame. Does nothing at all, the model included, while the surface is
// not ready; otherwise samples `local_time` once. A failure while the numerals are drawn only
// cuts them short, and is given in the result; any other failure propagates before the frame is
// presented.
FrameResult ComposeFrame(FrameTarget& target, SaverState& state, const TimeSource& local_time);

}  // namespace velmora

// Composing one frame of the full-screen clock: the back surface is cleared, the background
// drawn, and the motion model stepped point by point while the face is drawn on its points.
#pragma once

#include <functional>

#include "base/time_of_day.h"
#include "saver/frame_target.h"
#include "saver/saver_state.h"

namespace velmora {

using TimeSource = std::function<TimeOfDay()>;

// Composes and presents one frame; true when it was presented. Does nothing at all, the model
// included, while the surface is not ready; otherwise samples `local_time` once. A failure while
// the numerals are drawn only cuts them short; any other failure propagates before the frame is
// presented.
bool ComposeFrame(FrameTarget& target, SaverState& state, const TimeSource& local_time);

}  // namespace velmora

// Composing one frame of the full-screen clock: the back surface is cleared, the background
// drawn, and the motion model stepped point by point while the face is drawn on its points.
#pragma once

#include <functional>

#include "base/time_of_day.h"
#include "saver/frame_target.h"
#include "saver/saver_state.h"

namespace velmora {

using TimeSource = std::function<TimeOfDay()>;

// Composes and presents one frame, sampling `local_time` once; the caller has made sure that a
// frame can be drawn. A failure while the numerals are drawn only cuts them short; any other
// failure propagates before the frame is presented.
void ComposeFrame(FrameTarget& target, SaverState& state, const TimeSource& local_time);

}  // namespace velmora

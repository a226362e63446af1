// A wandering clock: the point its target jumps around travels the clock's path over the surface
// instead of staying in the middle, with the numeral circle kept on the surface. Portable.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "clock/clock_model.h"
#include "clock/display_scale.h"
#include "clock/frame_target.h"
#include "clock/wander_path.h"

namespace velmora::clock {

// A wandering clock's state besides its model.
struct WanderState {
  // The clock's own seed: its path's course.
  uint32_t seed = 0;
  // The path's time: the frames' time, each step cut to a second so that a pause is no leap.
  double seconds = 0;
  bool timed = false;
  uint32_t last_ms = 0;
  // The surface the path runs on; on another, the clock starts again from its middle.
  int32_t width = 0;
  int32_t height = 0;
  // The target's last jump from the middle, as the model drew it: the sway around the path.
  int32_t sway_x = 0;
  int32_t sway_y = 0;
};

// How far the numerals, drawn around a chain point, reach from it on each side, in pixels.
struct NumeralReach {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The room a Roman numeral's text takes at 96 dpi, more than the saver's font gives the widest.
inline constexpr int32_t kTextNumeralWidth = 40;
inline constexpr int32_t kTextNumeralHeight = 20;

// The numerals' reach at `scale`: the pictures' sizes, or the room for text.
NumeralReach NumeralReachOf(FrameTarget& target, const DisplayScale& scale, bool pictures);

// The targets that keep every numeral on a surface of `width` x `height` (inclusive), axis by
// axis; an axis too short for the clock has none (`fits` false) and is left to today's sway.
struct TargetRange {
  bool fits_x = false;
  bool fits_y = false;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
TargetRange WanderTargetRange(int32_t width, int32_t height, const NumeralReach& reach);

// The path's area in that range: shrunk by the sway of `amplitude` where there is room for it
// (elsewhere the targets are held in the range), the middle on an axis that does not fit.
WanderArea WanderAreaOf(int32_t width, int32_t height, const TargetRange& range, int32_t amplitude);

// The model's jump, kept as the sway around the path.
void JumpWanderingTarget(ClockModel& model, WanderState& wander, int32_t width, int32_t height);

// Before a wandering clock's frame is stepped, at `now_ms` (a millisecond clock's time): the path
// goes on by the time since the last frame and the target is the path's point plus the sway,
// held in the range. A new surface size first starts the clock and its path from the middle. The
// lag is taken within 0 to 1, which keeps every chain point among the places its leaders took.
void PlaceWanderingTarget(ClockModel& model, WanderState& wander, FrameTarget& target,
                          const DisplayScale& scale, bool pictures, uint32_t now_ms);

// The room of the frame-rate read-out at 96 dpi, and how long it stays in one corner.
inline constexpr int32_t kReadoutWidth = 72;
inline constexpr int32_t kReadoutHeight = 20;
inline constexpr double kReadoutCornerSeconds = 180;

// Where a wandering clock writes its frame-rate read-out: a corner of the surface, the next one
// clockwise every few minutes of its path's time.
Point ReadoutCorner(const Rect& surface, const DisplayScale& scale, double seconds);

}  // namespace velmora::clock

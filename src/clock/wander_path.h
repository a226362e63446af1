// The path a wandering clock's middle travels: a point that starts in the middle of its area and
// bounces off its sides at one steady speed, with a course of its own for each seed, so that it
// comes round the whole area, its passes at most a numeral circle's width apart, within a few
// minutes. A pure function of the seed, the area, the scale and the time.
#pragma once

#include <cstdint>

namespace velmora::clock {

// The speeds of the path at 96 dpi, in pixels a second; at another scale, times its factor.
inline constexpr double kWanderSlowest = 10;
inline constexpr double kWanderFastest = 40;
// The path comes round within this many seconds wherever it can at the fastest: inside any ten
// minutes it covers its whole area.
inline constexpr double kWanderRoundSeconds = 540;
// How far apart the path's passes lie at most, at 96 dpi: the numeral circle's diameter, so that
// in a round the path comes within the circle's radius of every point and the circle sweeps it.
// A large monitor at a small scale (more than 2560 x 1440 pixels at 96 dpi), which a round at the
// fastest cannot cover so closely, gets wider gaps.
inline constexpr double kWanderSpacing = 400;

// Where the path's point may be, in real pixels of the surface; a side of no length is an axis on
// which the point stays in the middle. Right is never left of left, nor bottom above top.
struct WanderArea {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

struct WanderPoint {
  double x = 0;
  double y = 0;
};

// How the point goes round an area: the number of times it crosses the area and back in each
// direction in one round, the round's length in seconds, its speed and where it heads first.
struct WanderCourse {
  double speed = 0;  // pixels a second, at the scale
  int32_t x_crossings = 0;
  int32_t y_crossings = 0;
  double round_seconds = 0;  // 0: the point stays in the middle
  bool left_first = false;
  bool up_first = false;
  // How far apart the passes lie, in pixels: in a round the point comes within half of it of
  // every point of the area (0 on an area of one side).
  double spacing = 0;
};

WanderCourse PlanWander(uint32_t seed, const WanderArea& area, double scale_factor);

// Where the point is `seconds` after the path's start (the middle of the area at 0): a point of
// the area at every time, moving at the course's speed, never jumping.
WanderPoint WanderPosition(uint32_t seed, const WanderArea& area, double scale_factor,
                           double seconds);

}  // namespace velmora::clock

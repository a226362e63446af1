// The wandering clock's path: a bounce at one speed, its course chosen so that it closes on
// itself after one round without retracing its steps.
#include "clock/wander_path.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace velmora::clock {
namespace {

// Spreads neighbouring seeds (the clocks' seeds are multiples of one step) over every bit.
uint32_t Mixed(uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x7FEB352Du;
  seed ^= seed >> 15;
  seed *= 0x846CA68Bu;
  seed ^= seed >> 16;
  return seed;
}

// A round of `x` crossings from side to side and back and `y` up and down closes after one round
// and never meets a corner, where it would turn back on itself, when the two share no factor and
// one of them is even.
bool ClosesWithoutTurningBack(int32_t x, int32_t y) {
  return std::gcd(x, y) == 1 && (x % 2 == 0 || y % 2 == 0);
}

// The point on a side of `length` that a bounce which has gone `travelled` from its start is at.
double Folded(double travelled, double length) {
  if (length <= 0) return 0;
  double m = std::fmod(travelled, 2 * length);
  if (m < 0) m += 2 * length;
  return m <= length ? m : 2 * length - m;
}

// Crossings of a side enough for passes `spacing` apart: the path then comes within half of it
// of every point.
int32_t CrossingsFor(double side, double spacing) {
  return std::max<int32_t>(1, static_cast<int32_t>(std::ceil(side / spacing)));
}

}  // namespace

WanderCourse PlanWander(uint32_t seed, const WanderArea& area, double scale_factor) {
  const double scale = std::max(scale_factor, 1e-6);
  const double slowest = kWanderSlowest * scale;
  const double fastest = kWanderFastest * scale;
  const double width = std::max(area.Width(), 0.0);
  const double height = std::max(area.Height(), 0.0);
  const uint32_t mixed = Mixed(seed);
  WanderCourse course;
  course.left_first = (mixed & 1) != 0;
  course.up_first = (mixed & 2) != 0;
  if (width <= 0 && height <= 0) return course;
  double length = 0;
  if (width <= 0 || height <= 0) {
    // One side only: there and back along it.
    course.x_crossings = width > 0 ? 1 : 0;
    course.y_crossings = height > 0 ? 1 : 0;
    length = 2 * (width + height);
  } else {
    // Of the rounds short enough at the fastest, those with the closest passes; among the
    // close enough, each clock takes its own. The shortest rounds are always candidates.
    struct Candidate {
      int32_t x, y;
      double spacing, length;
    };
    std::vector<Candidate> candidates;
    const int32_t most_x = CrossingsFor(height, kWanderSpacing * scale) + 1;
    const int32_t most_y = CrossingsFor(width, kWanderSpacing * scale) + 1;
    for (int32_t x = 1; x <= most_x; ++x) {
      for (int32_t y = 1; y <= most_y; ++y) {
        if (!ClosesWithoutTurningBack(x, y)) continue;
        const double round_length = 2 * std::hypot(x * width, y * height);
        if (round_length > fastest * kWanderRoundSeconds && !(x == 1 && y <= 2) &&
            !(y == 1 && x <= 2))
          continue;
        candidates.push_back({x, y, std::max(height / x, width / y), round_length});
      }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.spacing != b.spacing ? a.spacing < b.spacing : a.length < b.length;
    });
    // Up to three within the circle's diameter, or the closest alone where none is.
    const double close_enough = std::max(candidates[0].spacing, kWanderSpacing * scale);
    size_t close = 1;
    while (close < std::min<size_t>(candidates.size(), 3) &&
           candidates[close].spacing <= close_enough)
      ++close;
    const Candidate& chosen = candidates[(mixed >> 2) % close];
    course.x_crossings = chosen.x;
    course.y_crossings = chosen.y;
    course.spacing = chosen.spacing;
    length = chosen.length;
  }
  // Each clock at a pace of its own too, up to a quarter faster than its round needs.
  const double own_pace = 1 + 0.25 * ((mixed >> 8) & 0xFFFF) / 65536.0;
  course.speed =
      std::clamp(std::max(length / kWanderRoundSeconds, slowest) * own_pace, slowest, fastest);
  course.round_seconds = length / course.speed;
  return course;
}

WanderPoint WanderPosition(uint32_t seed, const WanderArea& area, double scale_factor,
                           double seconds) {
  const WanderCourse course = PlanWander(seed, area, scale_factor);
  const double width = std::max(area.Width(), 0.0);
  const double height = std::max(area.Height(), 0.0);
  if (course.round_seconds <= 0) return {area.left + width / 2, area.top + height / 2};
  // The path repeats every round: time within it keeps the arithmetic exact over long runs.
  double t = std::fmod(seconds, course.round_seconds);
  if (t < 0) t += course.round_seconds;
  const double along_x = 2 * course.x_crossings * width * t / course.round_seconds;
  const double along_y = 2 * course.y_crossings * height * t / course.round_seconds;
  const double x = Folded(width / 2 + (course.left_first ? -along_x : along_x), width);
  const double y = Folded(height / 2 + (course.up_first ? -along_y : along_y), height);
  return {area.left + x, area.top + y};
}

}  // namespace velmora::clock

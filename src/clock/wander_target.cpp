// A wandering clock's target: the path's point and the sway, held where every numeral stays on
// the surface. Each chain point keeps a share of its distance to its leader, so with factors
// between 0 and 1 every point stays among the places its leaders have been: targets inside the
// range keep the centre and both chains inside it.
#include "clock/wander_target.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "clock/face_geometry.h"

namespace velmora::clock {
namespace {

// A step of the path's time longer than this is a pause, not motion.
constexpr uint32_t kLongestStepMs = 1000;

// Inclusive range of whole targets whose numerals, `low` before and `high` after the target, lie
// within 0 to `size`; a numeral's place is rounded, which the half pixel allows for.
bool RangeOn(int32_t size, double low, double high, int32_t& first, int32_t& last) {
  const double from = std::ceil(low + 0.5);
  const double to = std::floor(size - high - 0.5);
  if (from > to) return false;
  first = static_cast<int32_t>(from);
  last = static_cast<int32_t>(to);
  return true;
}

int32_t Swayed(int32_t middle, int32_t sway) {
  // As the model's jump: sums beyond the 32-bit range wrap.
  return static_cast<int32_t>(static_cast<uint32_t>(middle) + static_cast<uint32_t>(sway));
}

int32_t Held(double path, int32_t sway, int32_t first, int32_t last) {
  const int64_t at = int64_t{RoundHalfEven(path)} + sway;
  return static_cast<int32_t>(std::clamp<int64_t>(at, first, last));
}

}  // namespace

NumeralReach NumeralReachOf(FrameTarget& target, const DisplayScale& scale, bool pictures) {
  const double radius = kNumeralRadius * scale.factor;
  NumeralReach reach{-radius, -radius, -radius, -radius};
  for (int i = 1; i <= 12; ++i) {
    const double dx = radius * TableSin(NumeralAngle(i));
    const double dy = -radius * TableCos(NumeralAngle(i));
    // As the composer places them: a picture centred by its integer half, text by its corner.
    double left = dx, top = dy, width = kTextNumeralWidth * scale.factor,
           height = kTextNumeralHeight * scale.factor;
    if (pictures) {
      const Rect size = target.PictureRect(FacePicture(i));
      left = dx - size.Width() / 2;
      top = dy - size.Height() / 2;
      width = size.Width();
      height = size.Height();
    }
    reach.left = std::max(reach.left, -left);
    reach.top = std::max(reach.top, -top);
    reach.right = std::max(reach.right, left + width);
    reach.bottom = std::max(reach.bottom, top + height);
  }
  return reach;
}

TargetRange WanderTargetRange(int32_t width, int32_t height, const NumeralReach& reach) {
  TargetRange range;
  range.fits_x = RangeOn(width, reach.left, reach.right, range.left, range.right);
  range.fits_y = RangeOn(height, reach.top, reach.bottom, range.top, range.bottom);
  return range;
}

WanderArea WanderAreaOf(int32_t width, int32_t height, const TargetRange& range,
                        int32_t amplitude) {
  // The model's sway lands at most amplitude - 1 from the point it jumps around.
  const double sway = std::max(amplitude - 1, 0);
  const auto axis = [sway](bool fits, int32_t first, int32_t last, int32_t size, double& from,
                           double& to) {
    if (!fits) {
      from = to = size / 2;
    } else if (first + sway <= last - sway) {
      from = first + sway;
      to = last - sway;
    } else {
      from = first;
      to = last;
    }
  };
  WanderArea area;
  axis(range.fits_x, range.left, range.right, width, area.left, area.right);
  axis(range.fits_y, range.top, range.bottom, height, area.top, area.bottom);
  return area;
}

void JumpWanderingTarget(ClockModel& model, WanderState& wander, int32_t width, int32_t height) {
  model.JumpTarget(width, height);
  wander.sway_x =
      static_cast<int32_t>(static_cast<uint32_t>(model.TargetX) - static_cast<uint32_t>(width / 2));
  wander.sway_y = static_cast<int32_t>(static_cast<uint32_t>(model.TargetY) -
                                       static_cast<uint32_t>(height / 2));
}

void PlaceWanderingTarget(ClockModel& model, WanderState& wander, FrameTarget& target,
                          const DisplayScale& scale, bool pictures, uint32_t now_ms) {
  const Rect surface = target.SurfaceRect();
  const int32_t width = surface.Width();
  const int32_t height = surface.Height();
  const TargetRange range =
      WanderTargetRange(width, height, NumeralReachOf(target, scale, pictures));
  if (width != wander.width || height != wander.height) {
    // Points of another surface may lie off this one: the clock starts here from the middle, or
    // as near it as keeps the numerals on (text hangs below and right of its point).
    model.ResetClockModel(width, height);
    const double x = range.fits_x ? std::clamp(model.CentreX, 1.0 * range.left, 1.0 * range.right)
                                  : model.CentreX;
    const double y = range.fits_y ? std::clamp(model.CentreY, 1.0 * range.top, 1.0 * range.bottom)
                                  : model.CentreY;
    model.CentreX = x;
    model.CentreY = y;
    for (ChainPoint& point : model.NumeralPoints) point = {x, y};
    for (ChainPoint& point : model.HandPoints) point = {x, y};
    wander.width = width;
    wander.height = height;
    wander.seconds = 0;
  }
  // A lag beyond 0 to 1 (only a hand-edited file holds one) throws the chain past its leaders.
  model.Lag = std::clamp(model.Lag, 0.0, 1.0);
  if (wander.timed) {
    wander.seconds += std::min(now_ms - wander.last_ms, kLongestStepMs) / 1000.0;
  }
  wander.timed = true;
  wander.last_ms = now_ms;
  const WanderArea area = WanderAreaOf(width, height, range, model.Amplitude);
  const WanderPoint point = WanderPosition(wander.seed, area, scale.factor, wander.seconds);
  model.TargetX = range.fits_x ? Held(point.x, wander.sway_x, range.left, range.right)
                               : Swayed(width / 2, wander.sway_x);
  model.TargetY = range.fits_y ? Held(point.y, wander.sway_y, range.top, range.bottom)
                               : Swayed(height / 2, wander.sway_y);
}

Point ReadoutCorner(const Rect& surface, const DisplayScale& scale, double seconds) {
  const int64_t corner =
      static_cast<int64_t>(std::floor(std::max(seconds, 0.0) / kReadoutCornerSeconds)) % 4;
  const int32_t right =
      std::max<int32_t>(surface.left, surface.right - RoundHalfEven(kReadoutWidth * scale.factor));
  const int32_t bottom =
      std::max<int32_t>(surface.top, surface.bottom - RoundHalfEven(kReadoutHeight * scale.factor));
  switch (corner) {
    case 1:
      return {right, surface.top};
    case 2:
      return {right, bottom};
    case 3:
      return {surface.left, bottom};
    default:
      return {surface.left, surface.top};
  }
}

}  // namespace velmora::clock

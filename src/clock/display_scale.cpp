// The display scale's arithmetic.
#include "clock/display_scale.h"

#include <algorithm>

#include "base/rounding.h"

namespace velmora::clock {

DisplayScale ScaleForDpi(int32_t dpi) {
  const int32_t taken = dpi <= 0 ? kBaseDpi : std::min(dpi, kLargestDpi);
  DisplayScale scale;
  scale.dpi = taken;
  scale.factor = static_cast<double>(taken) / kBaseDpi;
  // Whole numbers only, so that a factor of exactly one and a half rounds up on every processor.
  scale.picture_multiple = std::max(1, (taken + kBaseDpi / 2) / kBaseDpi);
  return scale;
}

int32_t ScaledAmplitude(int32_t amplitude, const DisplayScale& scale) {
  if (amplitude <= 0) return amplitude;
  return RoundHalfEven(amplitude * scale.factor);
}

}  // namespace velmora::clock

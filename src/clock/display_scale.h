// The clock's display scale: from a monitor's dots per inch to the factor every length on screen
// is drawn at (lengths are given at 96 dots per inch), and the whole multiple its pictures are
// enlarged by, so that pixel art stays sharp.
#pragma once

#include <cstdint>

namespace velmora::clock {

// The dots per inch at which a length is drawn as given: Windows' unit for programs that do not
// scale themselves.
inline constexpr int32_t kBaseDpi = 96;
// 500 %: a system that reports more is taken at this.
inline constexpr int32_t kLargestDpi = 480;

struct DisplayScale {
  // The monitor's dots per inch as taken: kBaseDpi to kLargestDpi.
  int32_t dpi = kBaseDpi;
  // dpi / 96: a length of the clock's geometry times this is its length on screen.
  double factor = 1.0;
  // The whole number nearest to the factor, halves up, at least 1.
  int32_t picture_multiple = 1;

  bool operator==(const DisplayScale&) const = default;
};

// The scale of a monitor of `dpi` dots per inch; 0 or less (a system that could not say) is taken
// as 96, and more than 480 as 480.
DisplayScale ScaleForDpi(int32_t dpi);

// The scale that changes nothing: 96 dpi. The full-screen mode (800 x 600) is drawn at it,
// whatever the monitor.
inline constexpr DisplayScale kUnscaled{};

// The target's amplitude at this scale: a setting in 96-dpi pixels, scaled and rounded half to
// even. An amplitude of 0 or less is no length (less than 0 draws from the whole range) and is
// kept as it is; a scaled one beyond the 32-bit range is cut to its largest value.
int32_t ScaledAmplitude(int32_t amplitude, const DisplayScale& scale);

}  // namespace velmora::clock

// Half-to-even rounding from floor and an exact difference, so no rounding mode can move a half.
#include "base/rounding.h"

#include <cmath>
#include <limits>

namespace velmora {

int32_t RoundHalfEven(double value) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  if (std::isnan(value)) return 0;
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
  if (whole <= kLowest) return std::numeric_limits<int32_t>::min();
  if (whole >= kHighest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

}  // namespace velmora

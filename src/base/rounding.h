// The one rounding of the program, wherever a real becomes a whole number of pixels or frames.
#pragma once

#include <cstdint>

namespace velmora {

// Nearest integer, halves to the even neighbour, whatever the processor's rounding mode is set
// to. Values beyond the 32-bit range saturate, and NaN gives 0.
int32_t RoundHalfEven(double value);

}  // namespace velmora

// The saver form's sixteen picture surfaces, named for the code that loads and draws them:
// FaceSurfaces[0] (centre) and [1] to [12] (numerals) share their index; then the three hands.
#pragma once

namespace velmora {

enum class ClockSurface : int {
  Centre = 0,  // FaceSurfaces[0]; numeral n is FaceSurface(n)
  Second = 13,
  Minute = 14,
  Hour = 15,
};

inline constexpr int kClockSurfaceCount = 16;

// FaceSurfaces[index], index 0 to 12.
constexpr ClockSurface FaceSurface(int index) {
  return static_cast<ClockSurface>(index);
}

// True for the centre and the numerals, whose value is their index in FaceSurfaces.
constexpr bool IsFaceSurface(ClockSurface surface) {
  return static_cast<int>(surface) >= 0 && static_cast<int>(surface) <= 12;
}

}  // namespace velmora

// Shares to palette indexes, and the palette.
#include "wear/heat_map.h"

#include <algorithm>
#include <cmath>

namespace wear_map {
namespace {

constexpr double kLeastShown = 1e-4;  // 0.01 %: the scale's first colour
// Colours of the scale: few enough that neighbouring pixels share one, so the file stays small.
constexpr int kLevels = 48;

// A ramp through these colours, index 1 to 255; index 0 is black.
std::array<std::array<uint8_t, 3>, 256> Palette() {
  constexpr double kStops[][3] = {{40, 0, 70},    {120, 20, 110}, {200, 40, 60},
                                  {245, 120, 20}, {255, 220, 60}, {255, 255, 255}};
  constexpr int kLast = static_cast<int>(std::size(kStops)) - 1;
  std::array<std::array<uint8_t, 3>, 256> palette{};
  for (int i = 1; i <= kLevels; ++i) {
    const double at = (i - 1) / static_cast<double>(kLevels - 1) * kLast;
    const int stop = std::min(static_cast<int>(at), kLast - 1);
    const double t = at - stop;
    for (int c = 0; c < 3; ++c)
      palette[i][c] = static_cast<uint8_t>(
          std::lround(kStops[stop][c] + (kStops[stop + 1][c] - kStops[stop][c]) * t));
  }
  return palette;
}

uint8_t IndexOf(double share) {
  if (share <= 0) return 0;
  const double t = std::clamp(std::log10(share / kLeastShown) / -std::log10(kLeastShown), 0.0, 1.0);
  return static_cast<uint8_t>(1 + std::lround(t * (kLevels - 1)));
}

}  // namespace

PalettePicture HeatMap(const WearCounts& counts, double weight, int32_t shrink) {
  PalettePicture picture;
  picture.width = (counts.Width() + shrink - 1) / shrink;
  picture.height = (counts.Height() + shrink - 1) / shrink;
  picture.palette = Palette();
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  const double frames = static_cast<double>(counts.Figures().frames);
  for (int32_t y = 0; y < counts.Height(); ++y)
    for (int32_t x = 0; x < counts.Width(); ++x) {
      const uint32_t lit = counts.Lit()[static_cast<std::size_t>(y) * counts.Width() + x];
      uint8_t& pixel =
          picture.pixels[static_cast<std::size_t>(y / shrink) * picture.width + x / shrink];
      pixel = std::max(pixel, IndexOf(lit * weight / frames));
    }
  return picture;
}

}  // namespace wear_map

// Tile positions for the background sprite.
#include "dxdraw/tiling.h"

#include <cmath>

namespace dxdraw {

int32_t FirstTilePosition(double engine_offset, int32_t tile) {
  if (tile <= 0 || !std::isfinite(engine_offset)) return 0;
  // fmod keeps the cut exact however far a drifting offset has travelled.
  const double shift = std::fmod(std::trunc(engine_offset), static_cast<double>(tile));
  int64_t first = static_cast<int64_t>(shift);
  if (first > 0) first -= tile;
  return static_cast<int32_t>(first);
}

int32_t TileCount(int32_t first, int32_t tile, int32_t extent) {
  if (tile <= 0 || extent <= 0) return 0;
  const int64_t span = static_cast<int64_t>(extent) - first;
  return static_cast<int32_t>((span + tile - 1) / tile);
}

int32_t TileBlockSide(int32_t tile, int32_t minimum) {
  if (tile <= 0) return 0;
  if (tile >= minimum) return tile;
  return (minimum + tile - 1) / tile * tile;
}

}  // namespace dxdraw

// Where the tiles of a repeated background picture go on a surface.
#pragma once

#include <cstdint>

namespace dxdraw {

// First tile position on one axis, in (-tile, 0]: the scroll offset cut toward zero, then
// taken modulo the tile size. tile must be 1 or more.
int32_t FirstTilePosition(double engine_offset, int32_t tile);

// Number of tiles from `first` onwards needed to cover [0, extent).
int32_t TileCount(int32_t first, int32_t tile, int32_t extent);

// Side of a block made of whole copies of a tile, at least `minimum` long: small pictures are
// tiled through such a block, so that a tiny tile does not cost one copy per pixel.
int32_t TileBlockSide(int32_t tile, int32_t minimum);

}  // namespace dxdraw

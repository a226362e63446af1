// Tile positions and the block of whole copies for the tiled background.
#include "dxdraw/tiling.h"

#include <algorithm>
#include <cmath>

namespace velmora::dxdraw {

int32_t FirstTilePosition(double offset, int32_t tile) {
  if (tile <= 0 || !std::isfinite(offset)) return 0;
  // fmod keeps the cut exact however far a drifting offset has travelled.
  const double shift = std::fmod(std::trunc(offset), static_cast<double>(tile));
  int64_t first = static_cast<int64_t>(shift);
  if (first > 0) first -= tile;
  return static_cast<int32_t>(first);
}

TileLayout::TileLayout(int32_t picture_width, int32_t picture_height, int32_t surface_width,
                       int32_t surface_height, bool with_block) {
  x_ = {picture_width, surface_width, picture_width};
  y_ = {picture_height, surface_height, picture_height};
  if (picture_width <= 0 || picture_height <= 0 || surface_width <= 0 || surface_height <= 0)
    return;
  for (Axis* axis : {&x_, &y_}) {
    if (axis->picture < axis->surface) {
      axis->repeated = true;
      const int64_t copies = (int64_t{axis->surface} + axis->picture - 1) / axis->picture;
      axis->block = static_cast<int32_t>(copies * axis->picture);
    }
  }
  uses_block_ = with_block && (x_.repeated || y_.repeated);
  if (!uses_block_) {
    x_.block = x_.picture;
    y_.block = y_.picture;
    x_.repeated = y_.repeated = false;
    return;
  }
  // Repeating a long picture whole across the other axis would take a block many screens
  // large: along it the block keeps only a stretch twice the surface's length.
  for (Axis* axis : {&x_, &y_}) {
    if (!axis->repeated && int64_t{axis->picture} > 2 * int64_t{axis->surface}) {
      axis->sliding = true;
      axis->block = 2 * axis->surface;
    }
  }
}

bool TileLayout::Fits(int32_t picture_width, int32_t picture_height, int32_t surface_width,
                      int32_t surface_height) const {
  return x_.picture == picture_width && y_.picture == picture_height &&
         x_.surface == surface_width && y_.surface == surface_height;
}

int32_t TileLayout::Into(const Axis& axis, int32_t shown) {
  return static_cast<int32_t>(((int64_t{shown} - axis.window) % axis.picture + axis.picture) %
                              axis.picture);
}

std::vector<TileLayout::Span> TileLayout::SurfaceSpans(const Axis& axis, int32_t shown) {
  if (axis.sliding) return {{Into(axis, shown), axis.surface, 0}};
  // The source repeats every `block` pixels, a whole number of pictures: the surface's first
  // pixel shows the picture's pixel `shown`, and so does the source's.
  std::vector<Span> spans;
  int32_t from = shown;
  for (int32_t at = 0; at < axis.surface;) {
    const int32_t length = std::min(axis.block - from, axis.surface - at);
    spans.push_back({from, length, at});
    at += length;
    from = 0;
  }
  return spans;
}

std::vector<TileLayout::Span> TileLayout::FillSpans(const Axis& axis) {
  if (!axis.sliding) return {{0, axis.picture, 0}};
  const int32_t first = std::min(axis.block, axis.picture - axis.window);
  std::vector<Span> spans = {{axis.window, first, 0}};
  if (first < axis.block) spans.push_back({0, axis.block - first, first});
  return spans;
}

void TileLayout::MakeBlock(std::vector<TileCopy>& copies) const {
  for (const Span& row : FillSpans(y_))
    for (const Span& column : FillSpans(x_))
      copies.push_back({TileCopy::From::Picture,
                        velmora::RectAt(column.from, row.from, column.length, row.length),
                        {column.at, row.at}});
  // Doubling: what is filled so far is copied beside itself until the block is full.
  const int32_t filled_height = y_.repeated ? y_.picture : y_.block;
  if (x_.repeated) {
    for (int32_t have = x_.picture; have < x_.block;) {
      const int32_t length = std::min(have, x_.block - have);
      copies.push_back(
          {TileCopy::From::Block, velmora::RectAt(0, 0, length, filled_height), {have, 0}});
      have += length;
    }
  }
  if (y_.repeated) {
    for (int32_t have = y_.picture; have < y_.block;) {
      const int32_t length = std::min(have, y_.block - have);
      copies.push_back({TileCopy::From::Block, velmora::RectAt(0, 0, x_.block, length), {0, have}});
      have += length;
    }
  }
}

TileFrame TileLayout::Plan(velmora::Offset offset) {
  TileFrame frame;
  if (x_.picture <= 0 || y_.picture <= 0 || x_.surface <= 0 || y_.surface <= 0) return frame;
  // The picture's pixel that the surface's first pixel shows, along each axis.
  const int32_t shown_x = -FirstTilePosition(offset.x, x_.picture);
  const int32_t shown_y = -FirstTilePosition(offset.y, y_.picture);
  if (uses_block_) {
    bool make = !block_ready_;
    for (auto [axis, shown] : {std::pair{&x_, shown_x}, std::pair{&y_, shown_y}}) {
      if (axis->sliding && Into(*axis, shown) > axis->block - axis->surface) make = true;
    }
    if (make) {
      // The part starts half the spare length before what is shown: the drift may go either way.
      for (auto [axis, shown] : {std::pair{&x_, shown_x}, std::pair{&y_, shown_y}}) {
        if (!axis->sliding) continue;
        const int64_t start = int64_t{shown} - (axis->block - axis->surface) / 2;
        axis->window =
            static_cast<int32_t>((start % axis->picture + axis->picture) % axis->picture);
      }
      MakeBlock(frame.into_block);
      block_ready_ = true;
    }
  }
  const TileCopy::From from = uses_block_ ? TileCopy::From::Block : TileCopy::From::Picture;
  const std::vector<Span> columns = SurfaceSpans(x_, shown_x);
  for (const Span& row : SurfaceSpans(y_, shown_y))
    for (const Span& column : columns)
      frame.onto_surface.push_back(
          {from,
           velmora::RectAt(column.from, row.from, column.length, row.length),
           {column.at, row.at}});
  return frame;
}

}  // namespace velmora::dxdraw

// How the background picture tiles a surface edge to edge, shifted by the background's offset: the
// copies one frame makes. A picture narrower or lower than the surface is first repeated into a
// block of whole copies at least as large as the surface (made by doubling), so that a picture of
// any size costs at most four copies a frame (each cut further where a frame draws only parts
// of the surface).
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace velmora::dxdraw {

// First tile position on one axis, in (-tile, 0]: the offset cut toward zero, then taken modulo
// the tile size. tile must be 1 or more.
int32_t FirstTilePosition(double offset, int32_t tile);

// One rectangle copied from the picture or the block, to a point of the block or the surface.
// Every copy lies wholly inside its source and its destination.
struct TileCopy {
  enum class From { Picture, Block };
  From from = From::Picture;
  velmora::Rect source;
  velmora::Point to;
  friend bool operator==(const TileCopy&, const TileCopy&) = default;
};

struct TileFrame {
  std::vector<TileCopy> into_block;    // (re)making the block; empty while it still serves
  std::vector<TileCopy> onto_surface;  // the frame's copies, from the block when there is one
};

class TileLayout {
 public:
  // `with_block` false: no block can be had, and a small picture is copied tile by tile.
  TileLayout(int32_t picture_width, int32_t picture_height, int32_t surface_width,
             int32_t surface_height, bool with_block = true);

  bool Fits(int32_t picture_width, int32_t picture_height, int32_t surface_width,
            int32_t surface_height) const;
  bool UsesBlock() const { return uses_block_; }
  int32_t BlockWidth() const { return x_.block; }
  int32_t BlockHeight() const { return y_.block; }

  // The copies for a frame shifted by `offset`. The block is made at the first frame
  // and after BlockLost; along a picture more than twice the surface's length, it holds only
  // twice that length of it, and is made again when the drift leaves that part.
  TileFrame Plan(velmora::Offset offset);
  // The block's pixels are gone (a new surface): the next frame makes it again.
  void BlockLost() { block_ready_ = false; }

 private:
  struct Span {
    int32_t from;  // along the source
    int32_t length;
    int32_t at;  // along the destination
  };
  struct Axis {
    int32_t picture = 0;
    int32_t surface = 0;
    int32_t block = 0;      // side of what the surface is copied from: block or picture
    bool repeated = false;  // the block holds whole copies of the picture side by side
    bool sliding = false;   // the block holds `block` pixels of the picture from `window` on
    int32_t window = 0;
  };

  // Where the block's part starts along a sliding axis, for the picture offset `shown`.
  static int32_t Into(const Axis& axis, int32_t shown);
  static std::vector<Span> SurfaceSpans(const Axis& axis, int32_t shown);
  static std::vector<Span> FillSpans(const Axis& axis);
  void MakeBlock(std::vector<TileCopy>& copies) const;

  Axis x_;
  Axis y_;
  bool uses_block_ = false;
  bool block_ready_ = false;
};

}  // namespace velmora::dxdraw

// TiledBackground: one picture tiled opaque over a surface edge to edge, shifted by the
// background's offset. It holds the picture, its surface on the display and the block of whole
// copies that a picture smaller than the surface is drawn from, with their layout (tiling.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "dxdraw/tiling.h"

namespace velmora::dxdraw {

class TiledBackground {
 public:
  // Holds the picture; no surface is made yet. Its surface holds it enlarged `picture_multiple`
  // times, or as many times as the picture limit allows.
  TiledBackground(TDXDraw& display, bitmap::Image picture, int32_t picture_multiple = 1)
      : display_(display), picture_(std::move(picture)), multiple_(picture_multiple) {}
  TiledBackground(const TiledBackground&) = delete;
  TiledBackground& operator=(const TiledBackground&) = delete;

  // Makes the picture's surface on the display as it is now (at every initialisation and
  // restore), and lets the block go with the old pixels. Throws when the surface cannot be made,
  // leaving none.
  void MakeSurfaces();
  // Due before the display lets its device go.
  void FreeSurfaces();
  // The surface is made at this multiple from the next MakeSurfaces on: due with the display's
  // scale, after FreeSurfaces.
  void SetPictureMultiple(int32_t picture_multiple) { multiple_ = picture_multiple; }
  // The picture is made dimmed to this share of its brightness (percent, 10 to 100) from the next
  // MakeSurfaces on: due after FreeSurfaces.
  void SetBrightness(int32_t percent) { brightness_ = percent; }

  // The picture's surface holds it: Draw draws something.
  bool Ready() const;
  // Where the tile that covers the target's top-left pixel starts, for `offset`; (0, 0) until
  // Ready. Equal positions give equal pixels.
  velmora::Point FirstTile(velmora::Offset offset) const;

  // Tiles the picture opaque over `target`, shifted by the offset cut to whole pixels toward
  // zero, modulo the picture's size. A picture smaller than the target is drawn from the block
  // (made here when missing), so any picture takes at most four copies; where the block cannot be
  // made, it is copied tile by tile instead. With `within`, only the parts of the target inside
  // those rectangles are drawn: each copy is cut into one blit per rectangle it meets, so up to
  // four times as many blits as rectangles, each no larger than its rectangle.
  void Draw(TDirectDrawSurface& target, velmora::Offset offset,
            const std::vector<velmora::Rect>* within = nullptr);

  // For tests: the surfaces while made, else null (measured runs read them too).
  TDirectDrawSurface* PictureSurface() { return picture_surface_.get(); }
  TDirectDrawSurface* BlockSurface() { return block_surface_.get(); }

 private:
  TDXDraw& display_;
  const bitmap::Image picture_;
  int32_t multiple_ = 1;
  int32_t brightness_ = 100;
  std::unique_ptr<TDirectDrawSurface> picture_surface_;
  std::unique_ptr<TDirectDrawSurface> block_surface_;
  std::optional<TileLayout> layout_;  // for the last picture and target sizes drawn
};

}  // namespace velmora::dxdraw

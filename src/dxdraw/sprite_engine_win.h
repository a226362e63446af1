// TDXSpriteEngine with its background sprite: a picture of the image list tiled over the back
// surface edge to edge, shifted by scroll offsets that its caller keeps.
#pragma once

#include <memory>
#include <optional>

#include <vector>

#include "dxdraw/changed_area.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/image_list_win.h"
#include "dxdraw/tiling.h"

namespace dxdraw {

// One cell holding the whole picture of Image, tiled: it covers any surface.
class TBackgroundSprite {
 public:
  TBackgroundSprite(TDXDraw& display, TPictureCollectionItem& image)
      : Image(image), display_(display) {}
  TPictureCollectionItem& Image;

  // Tiles the picture over `target`, shifted by the offsets cut to integers toward zero, modulo
  // the picture's size; opaque unless the item is transparent. A picture smaller than the target
  // is drawn from a block of whole copies of it (the item's TileBlockSurface, made here), so any
  // picture takes at most four copies. With `within`, only the parts of the target inside those
  // rectangles are drawn: each copy is cut into one blit per rectangle it meets, so up to four
  // times as many blits as rectangles, each no larger than its rectangle.
  void Draw(TDirectDrawSurface& target, double engine_x, double engine_y,
            const std::vector<velmora::Rect>* within = nullptr);
  // What a draw at these offsets lays over the whole target: equal for equal pixels.
  FrameBase BaseAt(double engine_x, double engine_y) const;
  // True when a draw covers the whole target with opaque pixels.
  bool CoversOpaquely() const;

 private:
  TDXDraw& display_;
  std::optional<TileLayout> layout_;
};

class TDXSpriteEngine {
 public:
  explicit TDXSpriteEngine(TDXDraw& display) : display_(display) {}

  TBackgroundSprite& CreateBackgroundSprite(TPictureCollectionItem& image);
  void RemoveSprites() { background_.reset(); }
  // Draws the sprites onto BackSurface, shifted by the scroll offsets, while the display is
  // initialised.
  void DrawSprites(double engine_x, double engine_y);
  // The same, but only inside `within` (rectangles of BackSurface): where the sprites are to be
  // laid again over what was drawn on them.
  void DrawSprites(double engine_x, double engine_y, const std::vector<velmora::Rect>& within);
  // What DrawSprites at these offsets lays over BackSurface; meaningful while it covers it.
  FrameBase BaseAt(double engine_x, double engine_y) const;
  // True when DrawSprites now would cover the whole of BackSurface with opaque pixels, so that
  // what lay there before cannot show.
  bool CoversBackSurface() const;

 private:
  TDXDraw& display_;
  std::unique_ptr<TBackgroundSprite> background_;
};

}  // namespace dxdraw

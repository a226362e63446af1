// TDXSpriteEngine with its background sprite: a picture of the image list tiled over the back
// surface edge to edge, shifted by scroll offsets that its caller keeps.
#pragma once

#include <memory>

#include "dxdraw/dx_draw_win.h"
#include "dxdraw/image_list_win.h"

namespace dxdraw {

// One cell holding the whole picture of Image, tiled: it covers any surface.
class TBackgroundSprite {
 public:
  explicit TBackgroundSprite(TPictureCollectionItem& image) : Image(image) {}
  TPictureCollectionItem& Image;

  // Tiles the picture over `target`, shifted by the offsets cut to integers toward zero, modulo
  // the picture's size; opaque unless the item is transparent.
  void Draw(TDirectDrawSurface& target, double engine_x, double engine_y);
};

class TDXSpriteEngine {
 public:
  explicit TDXSpriteEngine(TDXDraw& display) : display_(display) {}

  TBackgroundSprite& CreateBackgroundSprite(TPictureCollectionItem& image);
  void RemoveSprites() { background_.reset(); }
  // Draws the sprites onto BackSurface, shifted by the scroll offsets, while the display is
  // initialised.
  void DrawSprites(double engine_x, double engine_y);

 private:
  TDXDraw& display_;
  std::unique_ptr<TBackgroundSprite> background_;
};

}  // namespace dxdraw

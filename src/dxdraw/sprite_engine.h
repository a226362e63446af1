// TDXSpriteEngine with its background sprite: a picture of the image list tiled over the back
// surface edge to edge, shifted by the engine's scroll offsets.
#pragma once

#include <memory>
#include <vector>

#include "dxdraw/dx_draw.h"
#include "dxdraw/image_list.h"

namespace dxdraw {

class TDXSpriteEngine;

class TBackgroundSprite {
 public:
  // A map of width x height cells, each holding pattern 0 of Image.
  void SetMapSize(int width, int height);
  TPictureCollectionItem* Image = nullptr;
  int Z = 0;
  bool Tile = false;

  void Draw(TDirectDrawSurface& target, double engine_x, double engine_y);

 private:
  int map_width_ = 0;
  int map_height_ = 0;
};

class TDXSpriteEngine {
 public:
  explicit TDXSpriteEngine(TDXDraw& display) : display_(display) {}

  // Scroll offsets in real pixels; every sprite is drawn shifted by them.
  double EngineX = 0;
  double EngineY = 0;

  TBackgroundSprite& CreateBackgroundSprite();
  // Draws all sprites, lowest Z first, onto BackSurface while the display is initialised.
  void DrawSprites();
  bool Empty() const { return sprites_.empty(); }

 private:
  TDXDraw& display_;
  std::vector<std::unique_ptr<TBackgroundSprite>> sprites_;
};

}  // namespace dxdraw

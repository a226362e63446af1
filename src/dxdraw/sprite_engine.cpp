// Drawing the background sprite tile by tile.
#include "dxdraw/sprite_engine.h"

#include <algorithm>

#include "drawing/tiling.h"

namespace dxdraw {

// Draws picture sprites onto the display's back surface, shifted by the engine's scroll offsets.
// The engine owns its sprites, orders them by Z at each draw and hands each one the same target
// and offsets. A sprite draws nothing until it has an image with a pattern surface and a map size
// above zero, so both must be set after it is created, even for a tiled sprite, which otherwise
// ignores the map size.
void TBackgroundSprite::SetMapSize(int width, int height) {
  map_width_ = width;
  map_height_ = height;
}

void TBackgroundSprite::Draw(TDirectDrawSurface& target, double engine_x, double engine_y) {
  if (!Image || !Image->PatternSurface || map_width_ <= 0 || map_height_ <= 0) return;
  TDirectDrawSurface& picture = *Image->PatternSurface;
  const int32_t w = picture.PictureWidth();
  const int32_t h = picture.PictureHeight();
  if (w <= 0 || h <= 0) return;
  using velmora::drawing::FirstTilePosition;
  using velmora::drawing::TileCount;
  const bool transparent = Image->Transparent;
  if (!Tile) {
    // Untiled: the map's cells once, from the offset.
    for (int row = 0; row < map_height_; ++row)
      for (int column = 0; column < map_width_; ++column)
        target.BlitSurface(static_cast<int32_t>(engine_x) + column * w,
                           static_cast<int32_t>(engine_y) + row * h, picture.PictureRect(), picture,
                           transparent);
    return;
  }
  // The block holds whole copies of the picture, so shifting it modulo its own size shows
  // the same as shifting the picture modulo the picture's size.
  TDirectDrawSurface& block = Image->TileSurface();
  const int32_t block_w = block.PictureWidth();
  const int32_t block_h = block.PictureHeight();
  const int32_t first_x = FirstTilePosition(engine_x, block_w);
  const int32_t first_y = FirstTilePosition(engine_y, block_h);
  // Counted from the shifted start, not from 0: with 64-pixel blocks on a 640-pixel target, a
  // start at -10 needs 11 blocks, since ten end at 630.
  const int32_t columns = TileCount(first_x, block_w, target.PictureWidth());
  const int32_t rows = TileCount(first_y, block_h, target.PictureHeight());
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t column = 0; column < columns; ++column)
      target.BlitSurface(first_x + column * block_w, first_y + row * block_h, block.PictureRect(),
                         block, transparent);
}

TBackgroundSprite& TDXSpriteEngine::CreateBackgroundSprite() {
  // Each sprite has its own heap allocation, so the returned reference stays valid when the vector
  // grows.
  sprites_.push_back(std::make_unique<TBackgroundSprite>());
  return *sprites_.back();
}

void TDXSpriteEngine::DrawSprites() {
  if (!display_.Initialized()) return;
  std::vector<TBackgroundSprite*> order;
  for (auto& sprite : sprites_) order.push_back(sprite.get());
  // The sort is stable, so sprites of equal Z keep their creation order and the later one lands on
  // top.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->Z < b->Z; });
  for (TBackgroundSprite* sprite : order) sprite->Draw(display_.BackSurface(), EngineX, EngineY);
}

}  // namespace dxdraw

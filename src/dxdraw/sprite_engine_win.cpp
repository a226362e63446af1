// Drawing the background sprite tile by tile.
#include "dxdraw/sprite_engine_win.h"

#include "dxdraw/tiling.h"

namespace dxdraw {

void TBackgroundSprite::Draw(TDirectDrawSurface& target, double engine_x, double engine_y) {
  if (!Image.PatternSurface) return;
  // The block holds whole copies of the picture, so shifting it modulo its own size shows
  // the same as shifting the picture modulo the picture's size.
  TDirectDrawSurface& block = Image.TileSurface();
  const int32_t block_w = block.PictureWidth();
  const int32_t block_h = block.PictureHeight();
  if (block_w <= 0 || block_h <= 0) return;
  const int32_t first_x = FirstTilePosition(engine_x, block_w);
  const int32_t first_y = FirstTilePosition(engine_y, block_h);
  const int32_t columns = TileCount(first_x, block_w, target.PictureWidth());
  const int32_t rows = TileCount(first_y, block_h, target.PictureHeight());
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t column = 0; column < columns; ++column)
      target.BlitSurface({first_x + column * block_w, first_y + row * block_h}, block.PictureRect(),
                         block, Image.Transparent);
}

TBackgroundSprite& TDXSpriteEngine::CreateBackgroundSprite(TPictureCollectionItem& image) {
  background_ = std::make_unique<TBackgroundSprite>(image);
  return *background_;
}

void TDXSpriteEngine::DrawSprites(double engine_x, double engine_y) {
  if (!display_.Initialized() || !background_) return;
  background_->Draw(display_.BackSurface(), engine_x, engine_y);
}

}  // namespace dxdraw

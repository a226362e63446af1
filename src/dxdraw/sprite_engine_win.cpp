// Drawing the background sprite from its picture, or from a block of whole copies of it.
#include "dxdraw/sprite_engine_win.h"

#include <exception>

namespace dxdraw {

// Tiles one picture over a surface, whole or only inside given rectangles. Each draw first makes
// sure that the layout matches the current picture and target sizes and that the block it calls
// for exists. The layout then plans two lists of copies for the offsets: those that bring the
// block up to date, and those that go onto the target, which must run second because they may read
// the block. The engine keeps a single background and passes it the back surface.
void TBackgroundSprite::Draw(TDirectDrawSurface& target, double engine_x, double engine_y,
                             const std::vector<velmora::Rect>* within) {
  if (!Image.PatternSurface || Image.PatternSurface->Empty() || target.Empty()) return;
  TDirectDrawSurface& picture = *Image.PatternSurface;
  const int32_t picture_width = picture.PictureWidth(), picture_height = picture.PictureHeight();
  const int32_t target_width = target.PictureWidth(), target_height = target.PictureHeight();
  if (!layout_ || !layout_->Fits(picture_width, picture_height, target_width, target_height)) {
    layout_.emplace(picture_width, picture_height, target_width, target_height);
    // A block made for the old sizes no longer matches the new layout, so it goes too.
    Image.TileBlockSurface.reset();
  }
  if (layout_->UsesBlock() && !Image.TileBlockSurface) {
    try {
      auto block = std::make_unique<TDirectDrawSurface>(display_);
      block->MakeBlank(layout_->BlockWidth(), layout_->BlockHeight(), target);
      Image.TileBlockSurface = std::move(block);
      // The new block is blank, so the layout must hear of it before Plan decides what to copy
      // into it.
      layout_->BlockLost();
    } catch (const std::exception&) {
      // No memory for the block: the picture is copied tile by tile instead, slowly but right.
      layout_.emplace(picture_width, picture_height, target_width, target_height, false);
    }
  }
  const TileFrame frame = layout_->Plan(engine_x, engine_y);
  TDirectDrawSurface* block = Image.TileBlockSurface.get();
  for (const TileCopy& copy : frame.into_block) {
    // Copied without the colour key even for a transparent item: key pixels must reach the block
    // unchanged, so that the key can take effect on the target.
    block->BlitSurface(copy.to, copy.source,
                       copy.from == TileCopy::From::Picture ? picture : *block, false);
  }
  for (const TileCopy& copy : frame.onto_surface) {
    TDirectDrawSurface& source = copy.from == TileCopy::From::Picture ? picture : *block;
    if (!within) {
      target.BlitSurface(copy.to, copy.source, source, Image.Transparent);
      continue;
    }
    const velmora::Rect lands =
        velmora::RectAt(copy.to.x, copy.to.y, copy.source.Width(), copy.source.Height());
    for (const velmora::Rect& area : *within) {
      const velmora::Rect part = velmora::Intersection(lands, area);
      if (velmora::IsEmpty(part)) continue;
      // The source moves by as much as the cut moved the corner: a copy landing at x = -20, cut to
      // an area that starts at x = 10, reads from 30 pixels further right.
      const int32_t dx = part.left - copy.to.x, dy = part.top - copy.to.y;
      target.BlitSurface(
          {part.left, part.top},
          velmora::RectAt(copy.source.left + dx, copy.source.top + dy, part.Width(), part.Height()),
          source, Image.Transparent);
    }
  }
}

TBackgroundSprite& TDXSpriteEngine::CreateBackgroundSprite(TPictureCollectionItem& image) {
  // Replaces any earlier background, so references to that one dangle from here on.
  background_ = std::make_unique<TBackgroundSprite>(display_, image);
  return *background_;
}

void TDXSpriteEngine::DrawSprites(double engine_x, double engine_y,
                                  const std::vector<velmora::Rect>* within) {
  if (!display_.Initialized() || !background_) return;
  background_->Draw(display_.BackSurface(), engine_x, engine_y, within);
}

}  // namespace dxdraw

// Drawing the tiled background from its picture, or from a block of whole copies of it.
#include "dxdraw/tiled_background_win.h"

#include <exception>

#include "bitmap/image_enlargement.h"
#include "bitmap/picture_file_win.h"

namespace velmora::dxdraw {

// Keeps a picture on a display surface and tiles it opaque over a target. Draw shows nothing until
// MakeSurfaces has succeeded; it then asks the layout for the frame's copies, brings the block up
// to date first and copies to the target last. Making the picture's surface again drops the block,
// whose pixels came from the old one.
void TiledBackground::MakeSurfaces() {
  block_surface_.reset();
  if (!picture_surface_) picture_surface_ = std::make_unique<TDirectDrawSurface>(display_);
  try {
    if (multiple_ > 1) {
      // Enlarged only for as long as it takes to fill the surface.
      picture_surface_->LoadSurfaceImage(
          bitmap::EnlargedWithin(picture_, multiple_, bitmap::LargestPicturePixelsOnScreen()),
          brightness_);
    } else {
      picture_surface_->LoadSurfaceImage(picture_, brightness_);
    }
  } catch (...) {
    // With no surface left after a failure, Ready gives false and Draw returns at once.
    picture_surface_.reset();
    throw;
  }
}

void TiledBackground::FreeSurfaces() {
  block_surface_.reset();
  picture_surface_.reset();
}

bool TiledBackground::Ready() const {
  return picture_surface_ && !picture_surface_->Empty() && picture_surface_->PictureWidth() > 0 &&
         picture_surface_->PictureHeight() > 0;
}

velmora::Point TiledBackground::FirstTile(velmora::Offset offset) const {
  if (!Ready()) return {};
  return {FirstTilePosition(offset.x, picture_surface_->PictureWidth()),
          FirstTilePosition(offset.y, picture_surface_->PictureHeight())};
}

void TiledBackground::Draw(TDirectDrawSurface& target, velmora::Offset offset,
                           const std::vector<velmora::Rect>* within) {
  if (!picture_surface_ || picture_surface_->Empty() || target.Empty()) return;
  TDirectDrawSurface& picture = *picture_surface_;
  const int32_t picture_width = picture.PictureWidth(), picture_height = picture.PictureHeight();
  const int32_t target_width = target.PictureWidth(), target_height = target.PictureHeight();
  if (!layout_ || !layout_->Fits(picture_width, picture_height, target_width, target_height)) {
    layout_.emplace(picture_width, picture_height, target_width, target_height);
    // The old block has the old layout's size; without it, the next step makes one that fits.
    block_surface_.reset();
  }
  if (layout_->UsesBlock() && !block_surface_) {
    try {
      auto block = std::make_unique<TDirectDrawSurface>(display_);
      block->MakeBlank(layout_->BlockWidth(), layout_->BlockHeight(), target);
      block_surface_ = std::move(block);
      // The new surface holds no tiles yet, so Plan must list the copies that fill it.
      layout_->BlockLost();
    } catch (const std::exception&) {
      // No memory for the block: the picture is copied tile by tile instead, slowly but right.
      layout_.emplace(picture_width, picture_height, target_width, target_height, false);
    }
  }
  const TileFrame frame = layout_->Plan(offset);
  TDirectDrawSurface* block = block_surface_.get();
  // Order matters: the picture's copies come first, then the block is copied beside itself, each
  // copy reading what earlier ones wrote. A picture 300 wide on a surface 1000 wide fills a block
  // of 1200 up to 300, 600, then 1200. The list is empty when there is no block.
  for (const TileCopy& copy : frame.into_block) {
    block->BlitSurface(copy.to, copy.source,
                       copy.from == TileCopy::From::Picture ? picture : *block, false);
  }
  for (const TileCopy& copy : frame.onto_surface) {
    TDirectDrawSurface& source = copy.from == TileCopy::From::Picture ? picture : *block;
    if (!within) {
      target.BlitSurface(copy.to, copy.source, source, false);
      continue;
    }
    const velmora::Rect lands =
        velmora::RectAt(copy.to.x, copy.to.y, copy.source.Width(), copy.source.Height());
    for (const velmora::Rect& area : *within) {
      const velmora::Rect part = velmora::Intersection(lands, area);
      if (velmora::IsEmpty(part)) continue;
      // The source moves by as much as the cut: a copy landing at x = -20, cut to start at 50, is
      // read from 70 pixels further along.
      const int32_t dx = part.left - copy.to.x, dy = part.top - copy.to.y;
      target.BlitSurface(
          {part.left, part.top},
          velmora::RectAt(copy.source.left + dx, copy.source.top + dy, part.Width(), part.Height()),
          source, false);
    }
  }
}

}  // namespace velmora::dxdraw

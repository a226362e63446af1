// TDXImageList: named pictures held in memory, each turned into a surface of the display by its
// owner at every initialisation and restore, so that they survive a lost display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"

namespace dxdraw {

inline constexpr int32_t kTileBlockMinimum = 128;

struct TPictureCollectionItem {
  std::string Name;
  velmora::Image Picture;
  bool Transparent = true;  // blits skip black pixels
  // Made from Picture while the display is initialised; empty otherwise.
  std::unique_ptr<TDirectDrawSurface> PatternSurface;
  // Picture repeated to a block of whole copies at least kTileBlockMinimum pixels on each
  // side, for tiling; the same surface as PatternSurface when the picture is that large.
  std::unique_ptr<TDirectDrawSurface> TileBlockSurface;
  TDirectDrawSurface& TileSurface() {
    return TileBlockSurface ? *TileBlockSurface : *PatternSurface;
  }
};

class TDXImageList {
 public:
  explicit TDXImageList(TDXDraw& display) : display_(display) {}
  TDXImageList(const TDXImageList&) = delete;
  TDXImageList& operator=(const TDXImageList&) = delete;

  TPictureCollectionItem& Add(std::string name, velmora::Image picture, bool transparent);
  TPictureCollectionItem& Item(size_t index) { return *items_.at(index); }

  // Every item's picture into a surface of the display, made anew.
  void MakeSurfaces();
  // One item's; throws when the surface cannot be made, leaving the item without one.
  void MakeSurface(size_t index);
  void FreeSurfaces();
  size_t Count() const { return items_.size(); }

 private:
  TDXDraw& display_;
  std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
};

}  // namespace dxdraw

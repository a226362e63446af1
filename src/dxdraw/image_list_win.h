// TDXImageList: named pictures held in memory, each turned into a surface of the display by its
// owner at every initialisation and restore, so that they survive a lost display.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"

namespace dxdraw {

struct TPictureCollectionItem {
  std::string Name;
  velmora::Image Picture;
  bool Transparent = true;  // blits skip black pixels
  // Made from Picture while the display is initialised; empty otherwise.
  std::unique_ptr<TDirectDrawSurface> PatternSurface;
  // Made from PatternSurface by a sprite that tiles the picture (sprite_engine_win.h), and
  // dropped whenever PatternSurface is made again.
  std::unique_ptr<TDirectDrawSurface> TileBlockSurface;
};

class TDXImageList {
 public:
  explicit TDXImageList(TDXDraw& display) : display_(display) {}
  TDXImageList(const TDXImageList&) = delete;
  TDXImageList& operator=(const TDXImageList&) = delete;

  TPictureCollectionItem& Add(std::string name, velmora::Image picture, bool transparent);
  TPictureCollectionItem& Item(size_t index) { return *items_.at(index); }

  // One item's; throws when the surface cannot be made, leaving the item without one.
  void MakeSurface(size_t index);
  void FreeSurfaces();
  size_t Count() const { return items_.size(); }

 private:
  TDXDraw& display_;
  std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
};

}  // namespace dxdraw

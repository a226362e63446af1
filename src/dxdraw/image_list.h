// TDXImageList: named pictures held in memory, each turned into a surface of the display at
// every initialisation and restore, so that they survive a lost display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/image.h"
#include "dxdraw/dx_draw.h"
#include "dxdraw/surface.h"

namespace dxdraw {

inline constexpr int32_t kTileBlockMinimum = 128;

struct TPictureCollectionItem {
  std::string Name;
  velmora::drawing::Image Picture;
  bool Transparent = true;  // blits skip black pixels
  // Made from Picture while the display is initialised; empty otherwise.
  std::unique_ptr<TDirectDrawSurface> PatternSurface;
  // Picture repeated to a block of whole copies at least kTileBlockMinimum pixels on each
  // side, for tiling; the same surface as PatternSurface when the picture is that large.
  std::unique_ptr<TDirectDrawSurface> TileBlockSurface;
  TDirectDrawSurface& TileSurface() {
    return TileBlockSurface ? *TileBlockSurface : *PatternSurface;
  }

  // Replaces Picture from a bitmap file; throws on a missing or bad file, keeping the old one.
  void LoadPictureFile(const std::wstring& path);
};

class TDXImageList : private DisplayListener {
 public:
  explicit TDXImageList(TDXDraw& display);
  ~TDXImageList() override;
  TDXImageList(const TDXImageList&) = delete;
  TDXImageList& operator=(const TDXImageList&) = delete;

  TPictureCollectionItem& Add(std::string name, velmora::drawing::Image picture, bool transparent);
  std::vector<std::unique_ptr<TPictureCollectionItem>>& Items() { return items_; }
  TPictureCollectionItem& Item(size_t index) { return *items_.at(index); }

 private:
  void DisplayInitialized() override { MakeSurfaces(); }
  void DisplayRestored() override { MakeSurfaces(); }
  void DisplayFinalizing() override;
  void MakeSurfaces();

  TDXDraw& display_;
  std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
};

}  // namespace dxdraw

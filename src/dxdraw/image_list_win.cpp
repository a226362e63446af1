// The image list's pictures and their surfaces.
#include "dxdraw/image_list_win.h"

namespace dxdraw {

TPictureCollectionItem& TDXImageList::Add(std::string name, velmora::Image picture,
                                          bool transparent) {
  auto item = std::make_unique<TPictureCollectionItem>();
  item->Name = std::move(name);
  item->Picture = std::move(picture);
  item->Transparent = transparent;
  items_.push_back(std::move(item));
  return *items_.back();
}

void TDXImageList::MakeSurface(size_t index) {
  TPictureCollectionItem& item = *items_.at(index);
  item.TileBlockSurface.reset();
  if (!item.PatternSurface) item.PatternSurface = std::make_unique<TDirectDrawSurface>(display_);
  try {
    item.PatternSurface->LoadSurfaceImage(item.Picture);
  } catch (...) {
    item.PatternSurface.reset();
    throw;
  }
}

void TDXImageList::FreeSurfaces() {
  for (auto& item : items_) {
    item->TileBlockSurface.reset();
    item->PatternSurface.reset();
  }
}

}  // namespace dxdraw

// The image list's surfaces follow the display's life.
#include "dxdraw/image_list.h"

#include "drawing/tiling.h"
#include "dxdraw/picture_file.h"

namespace dxdraw {

void TPictureCollectionItem::LoadPictureFile(const std::wstring& path) {
  Picture = ReadPictureFile(path);
}

TDXImageList::TDXImageList(TDXDraw& display) : display_(display) {
  display_.AddListener(this);
}

TDXImageList::~TDXImageList() {
  display_.RemoveListener(this);
}

TPictureCollectionItem& TDXImageList::Add(std::string name, velmora::drawing::Image picture,
                                          bool transparent) {
  auto item = std::make_unique<TPictureCollectionItem>();
  item->Name = std::move(name);
  item->Picture = std::move(picture);
  item->Transparent = transparent;
  items_.push_back(std::move(item));
  return *items_.back();
}

void TDXImageList::MakeSurfaces() {
  for (auto& item : items_) {
    if (!item->PatternSurface)
      item->PatternSurface = std::make_unique<TDirectDrawSurface>(display_);
    item->PatternSurface->LoadSurfaceImage(item->Picture);
  }
}

void TDXImageList::DisplayFinalizing() {
  for (auto& item : items_) {
    item->TileBlockSurface.reset();
    item->PatternSurface.reset();
  }
}

}  // namespace dxdraw

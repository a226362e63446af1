// The saver's display objects on the DirectDraw layer, and the frames drawn with them.
#include "saver/clock_device_win.h"

#include <stdexcept>

#include "base/unicode.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"
#include "dxdraw/tiling.h"

namespace velmora {
namespace {

constexpr size_t kBackgroundHolder = static_cast<size_t>(BuiltinPicture::BackgroundHolder);

Image BuiltinImage(BuiltinPicture item) {
  return DecodePackedBitmap(BuiltinPictureBytes(item), kLargestBuiltinPicturePixels);
}

}  // namespace

ClockDevice::ClockDevice(dxdraw::TDXDraw& display, std::wstring module_folder)
    : display_(display),
      module_folder_(std::move(module_folder)),
      images_(display),
      sprites_(display),
      delivery_(display) {
  // Item 0 holds the background picture and is drawn opaque; the dots leave black out.
  for (BuiltinPicture item : {BuiltinPicture::BackgroundHolder, BuiltinPicture::GreenDot,
                              BuiltinPicture::YellowDot, BuiltinPicture::RedDot}) {
    images_.Add(std::string(BuiltinPictureName(item)), BuiltinImage(item),
                item != BuiltinPicture::BackgroundHolder);
  }
}

ClockDevice::~ClockDevice() = default;

void ClockDevice::SetUpBackground(Image picture) {
  dxdraw::TPictureCollectionItem& holder = images_.Item(kBackgroundHolder);
  holder.Picture = std::move(picture);
  sprites_.CreateBackgroundSprite(holder);
  background_ = true;
  delivery_.Forget();
}

UnavailableFeatures ClockDevice::Create() {
  created_ = false;
  delivery_.Begin();
  // Every frame's text: white, 10 points, without a background box.
  dxdraw::CanvasStyle& canvas = display_.BackSurface().Style();
  canvas.brush_clear = true;
  canvas.font_colour = RGB(255, 255, 255);
  canvas.font_points = 10;
  for (size_t index = 0; index < images_.Count(); ++index) {
    if (index != kBackgroundHolder) images_.MakeSurface(index);
  }
  UnavailableFeatures unavailable;
  unavailable.background = !MakeBackground();
  for (auto& surface : surfaces_) surface = std::make_unique<dxdraw::TDirectDrawSurface>(display_);
  unavailable.numeral_pictures = !LoadClockPictures(*this, module_folder_);
  created_ = true;
  return unavailable;
}

bool ClockDevice::MakeBackground() {
  if (!background_) return true;
  try {
    images_.MakeSurface(kBackgroundHolder);
    return true;
  } catch (const std::exception&) {
    background_ = false;
    sprites_.RemoveSprites();
    // The holder's own picture again: the one that failed would only fail at every create.
    images_.Item(kBackgroundHolder).Picture = BuiltinImage(BuiltinPicture::BackgroundHolder);
    return false;
  }
}

void ClockDevice::Invalidate() {
  created_ = false;
  delivery_.End();
  for (auto& surface : surfaces_) surface.reset();
  images_.FreeSurfaces();
}

std::optional<UnavailableFeatures> ClockDevice::NewFrame() {
  if (!display_.SurfaceReady()) return std::nullopt;
  // Lost surfaces come back empty: every picture is loaded again.
  if (display_.RestoreLostSurfaces()) created_ = false;
  if (!created_) return Create();
  return UnavailableFeatures{};
}

dxdraw::TDirectDrawSurface& ClockDevice::Surface(ClockPicture picture) {
  const auto& surface = surfaces_.at(static_cast<size_t>(picture));
  if (!surface) throw std::runtime_error("The clock's surfaces are not made yet");
  return *surface;
}

void ClockDevice::FillSurface() {
  delivery_.Clear();
}

void ClockDevice::DrawSprites(double engine_x, double engine_y) {
  const dxdraw::TPictureCollectionItem& holder = images_.Item(kBackgroundHolder);
  const dxdraw::TDirectDrawSurface* picture = holder.PatternSurface.get();
  const bool drawn = background_ && picture && !picture->Empty() && picture->PictureWidth() > 0 &&
                     picture->PictureHeight() > 0;
  // The tiling starts from a first tile's position: equal positions, equal pixels.
  present::FrameBase base{true};
  if (drawn) {
    base.x = dxdraw::FirstTilePosition(engine_x, picture->PictureWidth());
    base.y = dxdraw::FirstTilePosition(engine_y, picture->PictureHeight());
  }
  delivery_.LayBackdrop(base, drawn && !holder.Transparent, [&](const std::vector<Rect>* within) {
    sprites_.DrawSprites(engine_x, engine_y, within);
  });
}

void ClockDevice::WriteText(Point at, std::string_view text) {
  delivery_.WriteText(at, Widen(text));
}

void ClockDevice::BlitPicture(ClockPicture picture, Point at) {
  delivery_.Blit(at, Surface(picture));
}

Rect ClockDevice::PictureRect(ClockPicture picture) {
  return Surface(picture).PictureRect();
}

void ClockDevice::PresentFrame() {
  delivery_.Present();
}

void ClockDevice::LoadSurfaceFile(ClockPicture picture, const std::wstring& path) {
  Surface(picture).LoadSurfaceFile(path);
}

void ClockDevice::LoadSurfaceImage(ClockPicture picture, BuiltinPicture item) {
  Surface(picture).LoadSurfaceImage(images_.Item(static_cast<size_t>(item)).Picture);
}

}  // namespace velmora

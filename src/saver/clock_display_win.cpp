// One clock's display: its device, the objects made on it, and the frames drawn with them.
#include "saver/clock_display_win.h"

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

ClockDisplay::ClockDisplay(HWND parent, std::wstring module_folder,
                           present::DeliveryOptions options)
    : window_(parent),
      device_(window_),
      module_folder_(std::move(module_folder)),
      images_(device_),
      sprites_(device_),
      delivery_(device_, window_, options) {
  // Item 0 holds the background picture and is drawn opaque; the dots leave black out.
  for (BuiltinPicture item : {BuiltinPicture::BackgroundHolder, BuiltinPicture::GreenDot,
                              BuiltinPicture::YellowDot, BuiltinPicture::RedDot}) {
    images_.Add(std::string(BuiltinPictureName(item)), BuiltinImage(item),
                item != BuiltinPicture::BackgroundHolder);
  }
}

ClockDisplay::~ClockDisplay() {
  try {
    Close();
  } catch (const std::exception&) {
    // The device is let go all the same; what its objects could not free goes with it.
  }
}

void ClockDisplay::SetUpBackground(Image picture) {
  dxdraw::TPictureCollectionItem& holder = images_.Item(kBackgroundHolder);
  holder.Picture = std::move(picture);
  sprites_.CreateBackgroundSprite(holder);
  background_ = true;
  InvalidateDeviceObjects();
}

void ClockDisplay::Open() {
  device_.Initialize();
}

void ClockDisplay::Close() {
  if (!device_.Initialized()) return;
  // The objects go first: they were made on the device.
  try {
    InvalidateDeviceObjects();
  } catch (...) {
    device_.Finalize();
    throw;
  }
  device_.Finalize();
}

UnavailableFeatures ClockDisplay::CreateDeviceObjects() {
  created_ = false;
  delivery_.Begin();
  // Every frame's text: white, 10 points, without a background box.
  dxdraw::CanvasStyle& canvas = device_.BackSurface().Style();
  canvas.brush_clear = true;
  canvas.font_colour = RGB(255, 255, 255);
  canvas.font_points = 10;
  for (size_t index = 0; index < images_.Count(); ++index) {
    if (index != kBackgroundHolder) images_.MakeSurface(index);
  }
  UnavailableFeatures unavailable;
  unavailable.background = !MakeBackground();
  for (auto& surface : surfaces_) surface = std::make_unique<dxdraw::TDirectDrawSurface>(device_);
  unavailable.numeral_pictures = !LoadClockPictures(*this, module_folder_);
  created_ = true;
  return unavailable;
}

bool ClockDisplay::MakeBackground() {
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

void ClockDisplay::InvalidateDeviceObjects() {
  created_ = false;
  delivery_.End();
  for (auto& surface : surfaces_) surface.reset();
  images_.FreeSurfaces();
}

std::optional<UnavailableFeatures> ClockDisplay::NewFrame() {
  if (!device_.SurfaceReady()) return std::nullopt;
  // Lost surfaces come back empty: every picture is loaded again.
  if (device_.RestoreLostSurfaces()) InvalidateDeviceObjects();
  if (!created_) return CreateDeviceObjects();
  return UnavailableFeatures{};
}

dxdraw::TDirectDrawSurface& ClockDisplay::Surface(ClockPicture picture) {
  const auto& surface = surfaces_.at(static_cast<size_t>(picture));
  if (!surface) throw std::runtime_error("The clock's surfaces are not made yet");
  return *surface;
}

void ClockDisplay::FillSurface() {
  delivery_.Clear();
}

void ClockDisplay::DrawSprites(double engine_x, double engine_y) {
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

void ClockDisplay::WriteText(Point at, std::string_view text) {
  delivery_.WriteText(at, Widen(text));
}

void ClockDisplay::BlitPicture(ClockPicture picture, Point at) {
  delivery_.Blit(at, Surface(picture));
}

Rect ClockDisplay::PictureRect(ClockPicture picture) {
  return Surface(picture).PictureRect();
}

void ClockDisplay::PresentFrame() {
  delivery_.Present();
}

void ClockDisplay::LoadSurfaceFile(ClockPicture picture, const std::wstring& path) {
  Surface(picture).LoadSurfaceFile(path);
}

void ClockDisplay::LoadSurfaceImage(ClockPicture picture, BuiltinPicture item) {
  Surface(picture).LoadSurfaceImage(images_.Item(static_cast<size_t>(item)).Picture);
}

}  // namespace velmora

// The saver's display objects on the DirectDraw layer, and the frames drawn with them.
#include "saver/clock_device_win.h"

#include <stdexcept>

#include "base/unicode.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"

namespace velmora {

ClockDevice::ClockDevice(dxdraw::TDXDraw& display, std::wstring module_folder)
    : display_(display), module_folder_(std::move(module_folder)), delivery_(display) {}

ClockDevice::~ClockDevice() = default;

void ClockDevice::SetUpBackground(Image picture) {
  background_.emplace(display_, std::move(picture));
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
    background_->MakeSurfaces();
    return true;
  } catch (const std::exception&) {
    // Dropped for good: a picture that failed would only fail at every create.
    background_.reset();
    return false;
  }
}

void ClockDevice::Invalidate() {
  created_ = false;
  delivery_.End();
  for (auto& surface : surfaces_) surface.reset();
  if (background_) background_->FreeSurfaces();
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

void ClockDevice::DrawBackground(Offset offset) {
  const bool drawn = background_ && background_->Ready();
  // The tiling starts from a first tile's position: equal positions, equal pixels.
  present::FrameBase base{true};
  if (drawn) {
    const Point first = background_->FirstTile(offset);
    base.x = first.x;
    base.y = first.y;
  }
  // Opaque: where it is drawn, it covers every pixel.
  delivery_.LayBackdrop(base, drawn, [&](const std::vector<Rect>* within) {
    if (drawn && display_.Initialized()) background_->Draw(display_.BackSurface(), offset, within);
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
  Surface(picture).LoadSurfaceImage(
      DecodePackedBitmap(BuiltinPictureBytes(item), kLargestBuiltinPicturePixels));
}

}  // namespace velmora

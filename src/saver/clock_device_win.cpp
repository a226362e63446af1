// The saver's display objects on the DirectDraw layer.
#include "saver/clock_device_win.h"

#include <optional>
#include <stdexcept>

#include "base/unicode.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"

namespace velmora {
namespace {

Image BuiltinImage(BuiltinPicture item) {
  return DecodePackedBitmap(BuiltinPictureBytes(item), kLargestBuiltinPicturePixels);
}

}  // namespace

ClockDevice::ClockDevice(dxdraw::TDXDraw& display)
    : DXImageList1(display), DXSpriteEngine(display), display_(display), text_stamps_(display) {
  // Item 0 holds the background picture and is drawn opaque; the dots leave black out.
  for (BuiltinPicture item : {BuiltinPicture::BackgroundHolder, BuiltinPicture::GreenDot,
                              BuiltinPicture::YellowDot, BuiltinPicture::RedDot}) {
    DXImageList1.Add(std::string(BuiltinPictureName(item)), BuiltinImage(item),
                     item != BuiltinPicture::BackgroundHolder);
  }
}

void ClockDevice::SetUpBackground(Image picture) {
  changed_.Forget();
  dxdraw::TPictureCollectionItem& holder =
      DXImageList1.Item(static_cast<size_t>(BuiltinPicture::BackgroundHolder));
  holder.Picture = std::move(picture);
  DXSpriteEngine.CreateBackgroundSprite(holder);
}

void ClockDevice::CreateDeviceObjects() {
  changed_.Reset(display_.SurfaceWidth(), display_.SurfaceHeight());
  for (auto& surface : surfaces_) surface = std::make_unique<dxdraw::TDirectDrawSurface>(display_);
  // Every frame's text: white, 10 points, without a background box.
  dxdraw::CanvasStyle& canvas = display_.BackSurface().Style();
  canvas.brush_clear = true;
  canvas.font_colour = RGB(255, 255, 255);
  canvas.font_points = 10;
}

void ClockDevice::RestoreDeviceObjects(bool& background) {
  changed_.Forget();
  // Stamps made for the back surface before it was made again or restored.
  text_stamps_.Forget();
  const auto holder = static_cast<size_t>(BuiltinPicture::BackgroundHolder);
  for (size_t index = 0; index < DXImageList1.Count(); ++index) {
    if (index != holder) DXImageList1.MakeSurface(index);
  }
  if (!background) return;
  try {
    DXImageList1.MakeSurface(holder);
  } catch (const std::exception&) {
    background = false;
    DXSpriteEngine.RemoveSprites();
    // The holder's own picture again: the one that failed would only fail at every restore.
    DXImageList1.Item(holder).Picture = BuiltinImage(BuiltinPicture::BackgroundHolder);
  }
}

void ClockDevice::InvalidateDeviceObjects() {
  text_stamps_.Forget();
  for (auto& surface : surfaces_) surface.reset();
  DXImageList1.FreeSurfaces();
}

dxdraw::TDirectDrawSurface& ClockDevice::Surface(ClockPicture picture) {
  const auto& surface = surfaces_.at(static_cast<size_t>(picture));
  if (!surface) throw std::runtime_error("The clock's surfaces are not made yet");
  return *surface;
}

bool ClockDevice::SurfaceReady() {
  return display_.SurfaceReady();
}

void ClockDevice::FillSurface(uint32_t value) {
  dxdraw::TDirectDrawSurface& back = display_.BackSurface();
  if (!TracksChanges() || value != 0) {
    back.FillSurface(value);
    changed_.DrewEverywhere();
    return;
  }
  for (const Rect& area : changed_.LayBase({})) back.FillRect(area, 0);
}

void ClockDevice::DrawSprites(double engine_x, double engine_y) {
  if (!TracksChanges() || !DXSpriteEngine.CoversBackSurface()) {
    DXSpriteEngine.DrawSprites(engine_x, engine_y);
    changed_.DrewEverywhere();
    return;
  }
  DXSpriteEngine.DrawSprites(engine_x, engine_y,
                             changed_.LayBase(DXSpriteEngine.BaseAt(engine_x, engine_y)));
}

bool ClockDevice::SpritesCoverSurface() {
  return DXSpriteEngine.CoversBackSurface();
}

void ClockDevice::WriteText(Point at, std::string_view text) {
  const std::wstring wide = Widen(text);
  // Taking the canvas and writing through it costs more than a frame's blits; the canvas is
  // used only for text a stamp cannot give exactly.
  const std::optional<Rect> stamped = text_stamps_.Write(at, wide);
  changed_.Drew(stamped ? *stamped : display_.BackSurface().WriteText(at, wide));
}

void ClockDevice::BlitPicture(ClockPicture picture, Point at) {
  dxdraw::TDirectDrawSurface& source = Surface(picture);
  changed_.Drew(RectAt(at.x, at.y, source.PictureWidth(), source.PictureHeight()));
  display_.BackSurface().BlitSurface(at, source.PictureRect(), source, true);
}

Rect ClockDevice::PictureRect(ClockPicture picture) {
  return Surface(picture).PictureRect();
}

void ClockDevice::PresentFrame() {
  if (TracksChanges()) {
    display_.PresentChanged(changed_.TakeChanged());
  } else {
    display_.PresentFrame();
  }
}

void ClockDevice::LoadSurfaceFile(ClockPicture picture, const std::wstring& path) {
  Surface(picture).LoadSurfaceFile(path);
}

void ClockDevice::LoadSurfaceImage(ClockPicture picture, BuiltinPicture item) {
  Surface(picture).LoadSurfaceImage(DXImageList1.Item(static_cast<size_t>(item)).Picture);
}

}  // namespace velmora

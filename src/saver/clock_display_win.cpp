// One clock's display: its device, the objects made on it, and the frames drawn with them.
#include "saver/clock_display_win.h"

#include <ddraw.h>

#include <stdexcept>

#include "base/unicode.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/dimming.h"
#include "bitmap/image_enlargement.h"
#include "bitmap/picture_file_win.h"
#include "bitmap/picture_limit.h"
#include "dxdraw/dx_error_win.h"

namespace velmora::saver {

ClockDisplay::ClockDisplay(HWND parent, std::wstring module_folder,
                           present::DeliveryOptions options)
    : window_(parent),
      device_(window_),
      module_folder_(std::move(module_folder)),
      options_(options),
      painter_(device_, options) {}

ClockDisplay::~ClockDisplay() {
  try {
    Close();
  } catch (const std::exception&) {
    // The device is let go all the same; what its objects could not free goes with it.
  }
}

void ClockDisplay::SetUpBackground(bitmap::Image picture) {
  InvalidateDeviceObjects();
  background_.emplace(device_, std::move(picture), scale_.picture_multiple);
  background_->SetBrightness(brightness_);
}

void ClockDisplay::SetBrightness(int32_t percent) {
  percent = bitmap::ClampedBrightness(percent);
  if (percent == brightness_) return;
  InvalidateDeviceObjects();
  brightness_ = percent;
  if (background_) background_->SetBrightness(brightness_);
}

void ClockDisplay::SetScale(const clock::DisplayScale& scale) {
  if (scale == scale_) return;
  InvalidateDeviceObjects();
  scale_ = scale;
  if (background_) background_->SetPictureMultiple(scale_.picture_multiple);
}

void ClockDisplay::Open() {
  if (device_.Initialized()) return;
  // Made first: an open device always has its presenter.
  std::unique_ptr<present::Presenter> presenter =
      present::MakePresenter(kind_, device_, window_, options_);
  device_.Initialize(kind_);
  presenter_ = std::move(presenter);
}

void ClockDisplay::Close() {
  if (!device_.Initialized()) return;
  // The objects go first: they were made on the device.
  try {
    InvalidateDeviceObjects();
  } catch (...) {
    device_.Finalize();
    presenter_.reset();
    throw;
  }
  device_.Finalize();
  presenter_.reset();
}

UnavailableFeatures ClockDisplay::CreateDeviceObjects() {
  created_ = false;
  presenter_->Reset();
  painter_.Reset(presenter_->KeepsLastFrame());
  // Every frame's text: white at the brightness, 10 points, without a background box.
  dxdraw::CanvasStyle& canvas = device_.BackSurface().Style();
  canvas.brush_clear = true;
  const Colour text =
      bitmap::DimmedColour(kWhite, brightness_, device_.BackSurface().ColourFloor());
  canvas.font_colour = RGB(text.red, text.green, text.blue);
  canvas.font_points = 10;
  canvas.font_dpi = scale_.dpi;
  // MS Sans Serif is a bitmap font, whose largest sizes stop short of a scaled screen's: there,
  // its outline twin takes its place.
  canvas.font_face = scale_.dpi == clock::kBaseDpi ? L"MS Sans Serif" : L"Microsoft Sans Serif";
  UnavailableFeatures unavailable;
  unavailable.background = !MakeBackground();
  for (auto& surface : surfaces_) surface = std::make_unique<dxdraw::TDirectDrawSurface>(device_);
  unavailable.numeral_pictures = !clock::LoadClockPictures(*this, module_folder_);
  created_ = true;
  return unavailable;
}

bool ClockDisplay::MakeBackground() {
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

void ClockDisplay::InvalidateDeviceObjects() {
  created_ = false;
  painter_.InvalidateDeviceObjects();
  if (presenter_) presenter_->Invalidate();
  for (auto& surface : surfaces_) surface.reset();
  if (background_) background_->FreeSurfaces();
}

void ClockDisplay::WaitForMode() {
  mode_away_ = true;
  // The loop's pass ended with no message waiting: one that comes meanwhile ends the wait.
  MsgWaitForMultipleObjectsEx(0, nullptr, kModeCheckMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

FrameReadiness ClockDisplay::NewFrame() {
  if (!device_.SurfaceReady()) return {};
  switch (device_.TestCooperation()) {
    case dxdraw::TDXDraw::Cooperation::ModeAway:
      WaitForMode();
      return {};
    case dxdraw::TDXDraw::Cooperation::ModeChanged:
      // A device made for the mode now cannot meet it changed: that is no passing change.
      if (remade_for_mode_) throw dxdraw::DirectDrawError("TestCooperativeLevel", DDERR_WRONGMODE);
      Close();
      Open();
      remade_for_mode_ = true;
      return {};
    case dxdraw::TDXDraw::Cooperation::Ready:
      remade_for_mode_ = false;
      break;
  }
  // Lost surfaces come back empty: every picture is loaded again.
  switch (device_.RestoreLostSurfaces()) {
    case dxdraw::TDXDraw::Restored::ModeAway:
      WaitForMode();
      return {};
    case dxdraw::TDXDraw::Restored::Restored:
      InvalidateDeviceObjects();
      break;
    case dxdraw::TDXDraw::Restored::NothingLost:
      break;
  }
  // Back from the mode's absence, the objects are made again whether or not the surfaces say they
  // were lost: no flip is taken as pending from before, and the next present covers whatever the
  // screen showed meanwhile.
  if (mode_away_) {
    mode_away_ = false;
    InvalidateDeviceObjects();
    Resume();
  }
  // Nothing on the back surface before its refresh is due and the last flip has left it.
  if (!presenter_->ReadyToDraw()) return {};
  if (!created_) return {true, CreateDeviceObjects()};
  return {true, {}};
}

dxdraw::TDirectDrawSurface& ClockDisplay::Surface(clock::ClockPicture picture) {
  const auto& surface = surfaces_.at(static_cast<size_t>(picture));
  if (!surface) throw std::runtime_error("The clock's surfaces are not made yet");
  return *surface;
}

void ClockDisplay::FillSurface() {
  painter_.Clear();
}

void ClockDisplay::DrawBackground(Offset offset) {
  const bool drawn = background_ && background_->Ready();
  // The tiling starts from a first tile's position: equal positions, equal pixels.
  present::FrameBase base{true};
  if (drawn) {
    const Point first = background_->FirstTile(offset);
    base.x = first.x;
    base.y = first.y;
  }
  // Opaque: where it is drawn, it covers every pixel.
  painter_.LayBackdrop(base, drawn, [&](const std::vector<Rect>* within) {
    if (drawn && device_.Initialized()) background_->Draw(device_.BackSurface(), offset, within);
  });
}

void ClockDisplay::WriteText(Point at, std::string_view text) {
  painter_.WriteText(at, Widen(text));
}

void ClockDisplay::BlitPicture(clock::ClockPicture picture, Point at) {
  painter_.Blit(at, Surface(picture));
}

Rect ClockDisplay::PictureRect(clock::ClockPicture picture) {
  return Surface(picture).PictureRect();
}

void ClockDisplay::PresentFrame() {
  const present::FrameChanges changes = painter_.Finish();
  if (presenter_) presenter_->Present(changes);
}

bitmap::Image ClockDisplay::AtScale(bitmap::Image picture) const {
  if (scale_.picture_multiple == 1) return picture;
  return EnlargedWithin(picture, scale_.picture_multiple, bitmap::LargestPicturePixelsOnScreen());
}

void ClockDisplay::LoadSurfaceFile(clock::ClockPicture picture, const std::wstring& path) {
  Surface(picture).LoadSurfaceImage(AtScale(bitmap::ReadPictureFile(path)), brightness_);
}

void ClockDisplay::LoadSurfaceImage(clock::ClockPicture picture, clock::BuiltinPicture item) {
  Surface(picture).LoadSurfaceImage(
      AtScale(bitmap::DecodePackedBitmap(BuiltinPictureBytes(item),
                                         bitmap::kLargestBuiltinPicturePixels)),
      brightness_);
}

}  // namespace velmora::saver

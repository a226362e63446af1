// The saver's display objects and their one owner: the sixteen picture surfaces (one array,
// indexed by the picture's role) with the clock's pictures in them, the back surface's canvas
// style and the tiled background; and the delivery of the frames drawn with them. One create
// makes them all and says what could not be had, one invalidate frees them, and a frame makes
// them again at its start when they are missing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "dxdraw/tiled_background_win.h"
#include "present/frame_delivery_win.h"
#include "saver/clock_pictures.h"
#include "saver/frame_target.h"
#include "saver/unavailable_features.h"

namespace test_support {
class ClockDeviceProbe;
}

namespace velmora {

class ClockDevice final : public FrameTarget, private PictureLoader {
 public:
  // `module_folder` (ending with its separator) holds the "pict" folder of the clock's pictures.
  // No surface is made yet, and there is no background.
  ClockDevice(dxdraw::TDXDraw& display, std::wstring module_folder);
  ~ClockDevice() override;
  ClockDevice(const ClockDevice&) = delete;
  ClockDevice& operator=(const ClockDevice&) = delete;

  // The picture the background is tiled from, from the next create on.
  void SetUpBackground(Image picture);

  // Makes every object on the display as it is now: the canvas style, the background's surfaces,
  // the picture surfaces with the pictures loaded (files with their built-in fall-backs). What
  // could not be had is given back, and the rest works without it: a background that cannot become
  // a surface is dropped for good. Throws when even a built-in picture cannot be made: the
  // display's failure.
  UnavailableFeatures Create();
  // Frees every surface made on the display; due before the display lets its device go.
  void Invalidate();
  // At the start of a frame: restores surfaces the display lost, and makes the objects anew when
  // they are missing (lost with the surfaces, or never made). Nothing while the display has no
  // back surface: then no frame is drawn. Throws when the display cannot be had back.
  std::optional<UnavailableFeatures> NewFrame();
  // Frames go on after a pause: a wait for the refresh given up meanwhile is tried again.
  void Resume() { delivery_.RetrySystemWait(); }

  // FrameTarget
  void FillSurface() override;
  void DrawBackground(Offset offset) override;
  void WriteText(Point at, std::string_view text) override;
  void BlitPicture(ClockPicture picture, Point at) override;
  Rect PictureRect(ClockPicture picture) override;
  void PresentFrame() override;

 private:
  friend class test_support::ClockDeviceProbe;

  // The surface of a picture's role; throws while the surfaces are not made.
  dxdraw::TDirectDrawSurface& Surface(ClockPicture picture);
  // PictureLoader
  void LoadSurfaceFile(ClockPicture picture, const std::wstring& path) override;
  void LoadSurfaceImage(ClockPicture picture, BuiltinPicture item) override;
  // False when the background picture cannot become a surface.
  bool MakeBackground();

  dxdraw::TDXDraw& display_;
  const std::wstring module_folder_;
  // Set up from the picture file, or absent.
  std::optional<dxdraw::TiledBackground> background_;
  std::array<std::unique_ptr<dxdraw::TDirectDrawSurface>, kClockPictureCount> surfaces_;
  bool created_ = false;
  present::FrameDelivery delivery_;
};

}  // namespace velmora

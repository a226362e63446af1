// The saver's display objects and their one owner: the sixteen picture surfaces (one array,
// indexed by the picture's role), the image list with its built-in pictures, the back surface's
// canvas style and the background sprite. Made when the display initialises, re-made after a
// loss, freed when it finalises. It is also what a frame draws on and what the pictures load into.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "dxdraw/changed_area.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/image_list_win.h"
#include "dxdraw/sprite_engine_win.h"
#include "dxdraw/surface_win.h"
#include "dxdraw/text_stamps_win.h"
#include "saver/clock_pictures.h"
#include "saver/frame_target.h"

namespace velmora {

class ClockDevice final : public FrameTarget, public PictureLoader {
 public:
  // The image list gets its four built-in pictures; no surface is made yet.
  explicit ClockDevice(dxdraw::TDXDraw& display);
  ClockDevice(const ClockDevice&) = delete;
  ClockDevice& operator=(const ClockDevice&) = delete;

  // Puts a picture into the background holder and makes the background sprite over it.
  void SetUpBackground(Image picture);

  // When the display has initialised: empty picture surfaces and the canvas's font and brush.
  void CreateDeviceObjects();
  // After every (re)initialisation: the image list's surfaces made anew. The pictures themselves
  // are loaded by RestoreClockPictures through this object. A background picture that cannot
  // become a surface (too large for the display, no memory) turns the background off, quietly.
  void RestoreDeviceObjects(bool& background);
  // Before the display finalises: every surface made on it is freed.
  void InvalidateDeviceObjects();

  // The surface of a picture's role; throws while the surfaces are not made.
  dxdraw::TDirectDrawSurface& Surface(ClockPicture picture);
  dxdraw::TDirectDrawSurface& SecondSurface() { return Surface(ClockPicture::Second); }
  dxdraw::TDirectDrawSurface& MinuteSurface() { return Surface(ClockPicture::Minute); }
  dxdraw::TDirectDrawSurface& HourSurface() { return Surface(ClockPicture::Hour); }
  dxdraw::TDirectDrawSurface& FaceSurfaces(int index) { return Surface(FacePicture(index)); }

  // Draws and presents every windowed frame whole, as a flip chain is: for comparing against
  // frames drawn and copied only where they changed.
  bool DrawWhole = false;

  dxdraw::TDXImageList DXImageList1;
  dxdraw::TDXSpriteEngine DXSpriteEngine;

  // FrameTarget
  bool SurfaceReady() override;
  void FillSurface(uint32_t value) override;
  void DrawSprites(double engine_x, double engine_y) override;
  bool SpritesCoverSurface() override;
  void WriteText(Point at, std::string_view text) override;
  void BlitPicture(ClockPicture picture, Point at) override;
  Rect PictureRect(ClockPicture picture) override;
  void PresentFrame() override;

  // PictureLoader
  void LoadSurfaceFile(ClockPicture picture, const std::wstring& path) override;
  void LoadSurfaceImage(ClockPicture picture, BuiltinPicture item) override;

 private:
  // A windowed display fills, lays the background and copies to the screen only what changed;
  // a full-screen flip chain shows a buffer holding an older frame, and is drawn whole.
  bool TracksChanges() const { return !DrawWhole && !display_.FullScreen; }

  dxdraw::TDXDraw& display_;
  dxdraw::ChangedArea changed_;
  std::array<std::unique_ptr<dxdraw::TDirectDrawSurface>, kClockPictureCount> surfaces_;
  // The frame's text (numerals, read-out), blitted rather than written on the canvas.
  dxdraw::TextStamps text_stamps_;
};

}  // namespace velmora

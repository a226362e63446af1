// The saver's drawing layer as the frame composition and the picture loading see it: the
// display control's back surface, canvas, sprite engine and frame timer, and the sixteen
// clock surfaces with the image list's built-in pictures.
#pragma once

#include <functional>

#include "dxdraw/dx_draw.h"
#include "dxdraw/dx_timer.h"
#include "dxdraw/image_list.h"
#include "dxdraw/sprite_engine.h"
#include "dxdraw/surface.h"
#include "saver/clock_pictures.h"
#include "saver/frame_composer.h"

namespace velmora {

class SaverDisplay final : public FrameTarget, public PictureLoader {
 public:
  using SurfaceOf = std::function<dxdraw::TDirectDrawSurface&(ClockSurface)>;
  SaverDisplay(dxdraw::TDXDraw& display, dxdraw::TDXSpriteEngine& sprites, dxdraw::TDXTimer& timer,
               dxdraw::TDXImageList& images, SurfaceOf surface_of)
      : display_(display),
        sprites_(sprites),
        timer_(timer),
        images_(images),
        surface_of_(std::move(surface_of)) {}

  bool SurfaceReady() override { return display_.SurfaceReady(); }
  void FillSurface(uint32_t colour) override { display_.BackSurface().FillSurface(colour); }
  double EngineX() const override { return sprites_.EngineX; }
  double EngineY() const override { return sprites_.EngineY; }
  void SetEngineOffset(double x, double y) override {
    sprites_.EngineX = x;
    sprites_.EngineY = y;
  }
  void DrawSprites() override { sprites_.DrawSprites(); }
  // Taking a surface's DC is costly (under Wine it copies the surface out and back), and a canvas
  // taken without text draws nothing: the first text written takes it, ReleaseCanvas lets go.
  void SurfaceCanvas() override {}
  void WriteText(int32_t x, int32_t y, std::string_view text) override;
  void ReleaseCanvas() override { display_.BackSurface().ReleaseCanvas(); }
  void BlitPicture(ClockSurface picture, int32_t x, int32_t y) override;
  int32_t PictureWidth(ClockSurface picture) override {
    return surface_of_(picture).PictureWidth();
  }
  int32_t PictureHeight(ClockSurface picture) override {
    return surface_of_(picture).PictureHeight();
  }
  void PresentFrame() override { display_.PresentFrame(); }
  int32_t FramesPerSecond() override { return timer_.FramesPerSecond(); }

  void LoadSurfaceFile(ClockSurface surface, const std::wstring& path) override {
    surface_of_(surface).LoadSurfaceFile(path);
  }
  void LoadSurfaceImage(ClockSurface surface, BuiltinPicture item) override {
    surface_of_(surface).LoadSurfaceImage(images_.Item(static_cast<size_t>(item)).Picture);
  }

 private:
  dxdraw::TDXDraw& display_;
  dxdraw::TDXSpriteEngine& sprites_;
  dxdraw::TDXTimer& timer_;
  dxdraw::TDXImageList& images_;
  SurfaceOf surface_of_;
};

}  // namespace velmora

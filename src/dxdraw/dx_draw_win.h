// TDXDraw: the display control. A child window filling its form, with a DirectDraw back
// surface: in the window (copied to the screen through the primary surface as its caller says,
// clipped to the form, which then stops clipping its children) or full screen in an exclusive
// display mode with a flip chain of one back buffer. When and what to copy is its caller's call.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/display_mode.h"
#include "dxdraw/surface_win.h"
#include "winui/window_object.h"

struct IDirectDraw7;
struct IDirectDrawSurface7;
struct IDirectDrawClipper;

namespace dxdraw {

class TDXDraw : public winui::WindowObject {
 public:
  // Makes the control's window as a child of `parent`, covering its client area.
  explicit TDXDraw(HWND parent);
  ~TDXDraw() override;

  // Options: doFullScreen; the other options of the saver are fixed behaviour here.
  bool FullScreen = false;
  DisplayMode Display{800, 600, 16};
  // Cursor -1: no mouse pointer over the control.
  bool HideCursor = false;

  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;
  std::function<void(int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;

  // Throws on failure (no DirectDraw, "Display mode cannot be changed (...)"); the control is
  // then left uninitialised and the display as it was.
  void Initialize();
  void Finalize();
  bool Initialized() const { return initialized_; }

  int SurfaceWidth() const;
  int SurfaceHeight() const;
  // Initialised with a back surface.
  bool SurfaceReady() const { return initialized_ && !back_.Empty(); }
  // Restores the primary and back surfaces if they were lost; true when they were, and their
  // pixels with them. A surface that refuses to be restored throws: the display has to be made
  // again.
  bool RestoreLostSurfaces();

  // Full screen, while the form is active: asks for the flip once, without DirectDraw's own wait
  // (which may spin the processor, or return at once). False only when the display is still busy
  // with the last flip: the caller asks again after the next refresh. A surface lost meanwhile is
  // left to the next RestoreLostSurfaces.
  bool Flip();
  // Windowed: copies each of `parts` (rectangles of the back surface, cut to it here) to the
  // same place in the control on the screen, through the primary surface. False when a surface
  // was lost on the way (the rest is then not copied); other failures throw ("Blt (present)").
  bool CopyToScreen(const std::vector<velmora::Rect>& parts);
  // Windowed: the whole back surface stretched over the control on the screen; as above.
  bool StretchToScreen();
  // The control's client area on the screen.
  velmora::Rect ScreenArea() const;
  // Times the control was asked to paint: each time, the screen may have lost what was copied
  // onto it (another window lay over it).
  uint64_t PaintCount() const { return paints_; }
  // DirectDraw reports 3D hardware, or cannot say: found when a windowed display is made.
  bool Hardware3D() const { return hardware_3d_; }

  TDirectDrawSurface& BackSurface() { return back_; }
  IDirectDraw7* DirectDraw() const { return direct_draw_; }
  DisplayMode CurrentMode() const { return mode_; }
  // The refresh rate of the full-screen display mode as DirectDraw reports it; 0 in a window, or
  // where it reports none.
  int32_t ModeRefreshHertz() const { return mode_hertz_; }

  // Fills the parent's client area (Align alClient).
  void FitParent();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void InitializeFullScreen(HWND top);
  void InitializeWindowed(HWND top);
  void SetFullScreenMode();
  void ReleaseDirectDraw();

  IDirectDraw7* direct_draw_ = nullptr;
  IDirectDrawClipper* clipper_ = nullptr;
  TDirectDrawSurface primary_;
  TDirectDrawSurface back_;
  bool initialized_ = false;
  bool exclusive_ = false;
  DisplayMode mode_{};
  int32_t mode_hertz_ = 0;
  bool hardware_3d_ = false;
  uint64_t paints_ = 0;
};

}  // namespace dxdraw

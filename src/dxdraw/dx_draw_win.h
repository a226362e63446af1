// TDXDraw: the display control. A child window filling its form, with a DirectDraw back
// surface: in the window (copied stretched at the display's refresh, clipped to the form, which
// then stops clipping its children) or full screen in an exclusive display mode with a flip
// chain of one back buffer.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/display_mode.h"
#include "dxdraw/present_pacing_win.h"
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
  // How a windowed present waits for the display's refresh.
  PresentPacing Pacing;
  // Windowed presents copy the back surface's memory into the window through GDI, not through
  // the primary surface. Chosen when the display is made: where DirectDraw has no 3D hardware,
  // its own copy to a window is drawn by the processor through GDI as well, and costs a copy of
  // the whole primary however little changed (so under Wine's GDI renderer); with 3D hardware,
  // its copy is the one sure to reach the screen (Wine's OpenGL renderer shows the window's
  // GDI pixels under its own drawing). Tests may switch it once the display is made.
  bool CopyThroughGdi = false;

  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;
  std::function<void()> OnRestoreSurface;
  std::function<void(int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;

  // Throws on failure (no DirectDraw, "Display mode cannot be changed (...)"); the control is
  // then left uninitialised and the display as it was.
  void Initialize();
  void Finalize();
  bool Initialized() const { return initialized_; }

  int SurfaceWidth() const;
  int SurfaceHeight() const;
  // Initialised with a back surface; lost surfaces are restored first (firing the restore
  // event). A surface that refuses to be restored throws: the display has to be made again.
  bool SurfaceReady();
  // Full screen: flips while the form is active. Windowed: copies when the display is due to
  // refresh (Pacing).
  void PresentFrame();
  // The same, but a windowed present copies only `changed`, the parts of the back surface that
  // changed since the last present, while the screen still shows that present. The whole is
  // copied after anything that may have changed the screen under it (a first present, the
  // window painted over or moved, surfaces restored, a present that failed).
  void PresentChanged(const std::vector<velmora::Rect>& changed);

  TDirectDrawSurface& BackSurface() { return back_; }
  IDirectDraw7* DrawDevice() const { return device_; }
  DisplayMode CurrentMode() const { return mode_; }

  // Fills the parent's client area (Align alClient).
  void FitParent();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void InitializeFullScreen(HWND top);
  void InitializeWindowed(HWND top);
  void SetFullScreenMode();
  void RestoreLostSurfaces();
  void FireRestored();
  void ReleaseDevice();
  void Present(const std::vector<velmora::Rect>* changed);

  IDirectDraw7* device_ = nullptr;
  IDirectDrawClipper* clipper_ = nullptr;
  TDirectDrawSurface primary_;
  TDirectDrawSurface back_;
  bool initialized_ = false;
  bool exclusive_ = false;
  DisplayMode mode_{};
  // Where the last windowed present went on the screen, while the screen still shows it whole.
  std::optional<RECT> shown_at_;
};

}  // namespace dxdraw

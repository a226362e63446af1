// TDXDraw: a DirectDraw device showing its frames in one window. Its back surface is either
// windowed (copied to the screen through the primary surface as its caller says, clipped to the
// window's top-level window, which then stops clipping its children) or full screen in an
// exclusive display mode with a flip chain of one back buffer. It is made on a monitor's own
// DirectDraw device where its caller names one, else on the default device. When and what to
// copy or flip is its caller's call; it calls nothing back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/device_guid.h"
#include "dxdraw/display_mode.h"
#include "dxdraw/surface_win.h"
#include "winui/window_object.h"

struct IDirectDraw7;
struct IDirectDrawSurface7;
struct IDirectDrawClipper;

namespace velmora::dxdraw {

class TDXDraw {
 public:
  // The device for `window`, a child window covering its top-level window's client area, which
  // outlives it; nothing is made until Initialize.
  explicit TDXDraw(const winui::WindowObject& window);
  ~TDXDraw();
  TDXDraw(const TDXDraw&) = delete;
  TDXDraw& operator=(const TDXDraw&) = delete;

  // The full-screen display mode asked for; the saver's other options are fixed behaviour here.
  DisplayMode Display{800, 600, 16};

  // Where the next Initialize makes the display: on `device`, the own device of the monitor the
  // window covers, or on the default device (none), as before any is set.
  void SetDevice(const std::optional<MonitorDevice>& device) { device_ = device; }
  // Makes the device as `kind` says (full screen is the saver's doFullScreen). A monitor's own
  // device that cannot be had, or refuses the display (its cooperative level, a surface, the
  // display mode), gives way to the default device, whose display covers every monitor. Throws
  // when that fails too (no DirectDraw, "Display mode cannot be changed (...)"); the device is
  // then left uninitialised and the display as it was.
  void Initialize(DisplayKind kind);
  // Lets the surfaces, the DirectDraw object and an exclusive mode go. Every surface made on the
  // device is to be freed before.
  void Finalize();
  bool Initialized() const { return initialized_; }

  // The back surface's size; before it is made, the window's.
  int SurfaceWidth() const;
  int SurfaceHeight() const;
  // Initialised with a back surface.
  bool SurfaceReady() const { return initialized_ && !back_.Empty(); }
  // What the display may do now, as DirectDraw's cooperative level tells it.
  enum class Cooperation {
    Ready,  // draw, once any lost surfaces are restored
    // Another desktop or program holds the exclusive mode (a UAC prompt, Ctrl+Alt+Del, a switch
    // away from full screen): nothing can be restored until it comes back.
    ModeAway,
    // The display mode changed under a window: its surfaces cannot be restored, and the device
    // is to be made again.
    ModeChanged,
  };
  // Asked without waiting; Ready while uninitialised. Any other answer throws.
  Cooperation TestCooperation();
  enum class Restored { NothingLost, Restored, ModeAway };
  // Restores the primary and back surfaces if they were lost: Restored when they were, and their
  // pixels with them; ModeAway when the exclusive mode went away again before they could be. A
  // surface that refuses to be restored otherwise throws: the display has to be made again.
  Restored RestoreLostSurfaces();

  // Full screen: asks for the flip once, without DirectDraw's own wait (which may spin the
  // processor, or return at once). False only when the display is still busy with the last flip:
  // the caller asks again after the next refresh. A surface lost meanwhile is left to the next
  // RestoreLostSurfaces.
  bool Flip();
  // Full screen: whether the last flip has completed, so that the back buffer is free to draw on;
  // asked without waiting. True when no flip is pending, and where the display cannot tell.
  bool FlipDone();
  // Windowed: copies each of `parts` (rectangles of the back surface, cut to it here) to the
  // same place in `screen`, the window's client area on the screen, through the primary surface.
  // False when a surface was lost on the way (the rest is then not copied); other failures throw
  // ("Blt (present)").
  bool CopyToScreen(const std::vector<velmora::Rect>& parts, const velmora::Rect& screen);
  // Windowed: the whole back surface stretched over `screen`; as above.
  bool StretchToScreen(const velmora::Rect& screen);
  // DirectDraw reports 3D hardware, or cannot say: found when a windowed display is made.
  bool Hardware3D() const { return hardware_3d_; }

  // The window, or null once it has gone.
  HWND Window() const { return window_.Handle(); }
  TDirectDrawSurface& BackSurface() { return back_; }
  IDirectDraw7* DirectDraw() const { return direct_draw_; }
  // For tests: the display's mode.
  DisplayMode CurrentMode() const { return mode_; }
  // The monitor's own device the display is made on; none on the default device, and while
  // uninitialised.
  std::optional<DeviceGuid> MadeOn() const {
    return made_on_ ? std::optional(made_on_->guid) : std::nullopt;
  }
  // The refresh rate of the full-screen display mode as DirectDraw reports it; 0 in a window, or
  // where it reports none.
  int32_t ModeRefreshHertz() const { return mode_hertz_; }

 private:
  // On `device`, or the default device when null.
  void InitializeOn(const MonitorDevice* device, DisplayKind kind);
  void InitializeFullScreen(HWND top);
  void InitializeWindowed(HWND top);
  void SetFullScreenMode();
  void ReleaseDirectDraw();
  velmora::Rect WindowClientArea() const;
  // `screen`, a place on the virtual screen, on the primary surface: a monitor's own device's
  // starts at that monitor's top-left corner; the default device's takes the virtual screen's
  // own coordinates (the primary's corner at 0, 0).
  velmora::Rect OnPrimarySurface(const velmora::Rect& screen) const;

  const winui::WindowObject& window_;
  std::optional<MonitorDevice> device_;
  // Set while the display is made on a monitor's own device.
  std::optional<MonitorDevice> made_on_;
  IDirectDraw7* direct_draw_ = nullptr;
  IDirectDrawClipper* clipper_ = nullptr;
  TDirectDrawSurface primary_;
  TDirectDrawSurface back_;
  bool initialized_ = false;
  bool exclusive_ = false;
  DisplayMode mode_{};
  int32_t mode_hertz_ = 0;
  bool hardware_3d_ = false;
};

}  // namespace velmora::dxdraw

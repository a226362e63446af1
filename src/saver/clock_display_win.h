// ClockDisplay: one clock's display, and the one owner of everything on it: its window, the
// DirectDraw device it draws on, the sixteen picture surfaces (one array, indexed by the
// picture's role) with the clock's pictures in them, the back surface's canvas style, the tiled
// background, and the painter and presenter of the frames drawn with them. Open makes the device
// and the presenter of its kind; the objects on it are made at the start of a frame where they
// are missing (never made, or lost with the surfaces), and freed in one place; Close frees them
// and lets the device go. Nothing on it calls back up: what could not be had comes back as a
// value, failures as exceptions. Each of the saver's clocks holds one.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "clock/clock_pictures.h"
#include "clock/display_scale.h"
#include "clock/frame_target.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "dxdraw/tiled_background_win.h"
#include "present/delivery_options.h"
#include "present/frame_painter_win.h"
#include "present/presenter_win.h"
#include "saver/unavailable_features.h"
#include "winui/display_window.h"

namespace velmora::saver {

// Whether a frame is drawn now, and without which features.
struct FrameReadiness {
  // False: no frame now, and nothing else in this holds.
  bool draw = false;
  // What the display's objects could not be made with just now: those features go off.
  UnavailableFeatures off;
};

class ClockDisplay final : public clock::FrameTarget, private clock::PictureLoader {
 public:
  // A display in a new child window of `parent`, covering its client area. `module_folder`
  // (ending with its separator) holds the "pict" folder of the clock's pictures. Nothing is made
  // on the device yet, and there is no background.
  ClockDisplay(HWND parent, std::wstring module_folder, present::DeliveryOptions options = {});
  ~ClockDisplay() override;
  ClockDisplay(const ClockDisplay&) = delete;
  ClockDisplay& operator=(const ClockDisplay&) = delete;

  // How long a frame's start waits, at most, before it asks after the exclusive mode again.
  static constexpr uint32_t kModeCheckMs = 100;

  // The window: its owner fits it to the parent, hides the pointer and takes its mouse events.
  winui::DisplayWindow& Window() { return window_; }
  // For tests: the device, to draw past the clock (measured runs do too).
  dxdraw::TDXDraw& Device() { return device_; }

  // Full screen in an exclusive display mode, or in the window; from the next Open on.
  void SetFullScreen(bool full_screen) {
    kind_ = full_screen ? dxdraw::DisplayKind::FullScreen : dxdraw::DisplayKind::Windowed;
  }
  // On the own device of the monitor the display covers, or the default device (none); from the
  // next Open on. Where the monitor's device cannot be had, the display is made on the default
  // device.
  void SetDevice(const std::optional<dxdraw::MonitorDevice>& device) { device_.SetDevice(device); }
  // The picture the background is made from; the display's objects are made again with it at
  // the next frame's start.
  void SetUpBackground(bitmap::Image picture);
  // The scale the clock is drawn at on this display's monitor: its pictures (background included)
  // are made enlarged by the scale's whole multiple, and its text in the font at the scale's dots
  // per inch. A new scale makes the objects again at the next frame's start. 96 dpi until set.
  void SetScale(const clock::DisplayScale& scale);
  const clock::DisplayScale& Scale() const { return scale_; }
  // The share of their brightness (percent, taken within 10 to 100) that the pictures, the
  // background and the text are drawn at; a new one makes the objects again at the next frame's
  // start. 100 until set.
  void SetBrightness(int32_t percent);

  // Makes the device, windowed or full screen, and its presenter of that kind; nothing while
  // open. Throws on failure, leaving the display closed.
  void Open();
  // Frees every object made on the device, then lets the device and its presenter go; nothing
  // while closed.
  void Close();
  // For tests: whether the device is made.
  bool IsOpen() const { return device_.Initialized(); }
  // The size frames are drawn at: the back surface's, or the window's while closed.
  int Width() const { return device_.SurfaceWidth(); }
  int Height() const { return device_.SurfaceHeight(); }

  // At the start of a frame: while another desktop or program holds the exclusive mode, no
  // frame, and no failure either: it waits up to kModeCheckMs for a message (never spinning) and
  // asks again at the next frame's start. Once the mode is back, or where it never went,
  // restores surfaces the device lost (their objects are freed then), and makes the objects when
  // they are missing: the canvas style, the background's surfaces, the
  // picture surfaces with the pictures loaded (files with their built-in fall-backs). A frame to
  // draw comes with what could not be had when they were made now (the rest works without it: a
  // background that cannot become a surface is dropped for good), else nothing off. In full
  // screen it first waits for the frame's refresh and the last flip. No frame, and nothing else
  // done, while the device has no back surface, or while the last flip is still not done after
  // that wait. A display mode changed under a window makes the device again, quietly, and no
  // frame comes then. Throws when the device cannot be had back (a mode still changed on a device
  // just made among them), its flips stopped completing, or even a built-in picture cannot be
  // made: the display's failure.
  FrameReadiness NewFrame();
  // Whether the loop found the display refreshed since its last frame: only then is it drawn
  // (always, to a frame drawn outside the loop's pass). False while closed.
  bool Due() const { return presenter_ && presenter_->Due(); }
  // Frames go on after a pause: what the screen shows is no longer known (it was out of sight),
  // so the next present copies the whole frame; and a wait for the refresh given up meanwhile is
  // tried again.
  void Resume() {
    if (!presenter_) return;
    presenter_->InvalidateScreen();
    presenter_->RetrySystemWait();
  }
  // What the waits before a present go by now; NotYet while closed.
  present::RefreshWaitKind WaitKind() const {
    return presenter_ ? presenter_->WaitKind() : present::RefreshWaitKind::NotYet;
  }

  // FrameTarget, through the painter; PresentFrame gives the presenter what the frame changed.
  void FillSurface() override;
  void DrawBackground(Offset offset) override;
  void WriteText(Point at, std::string_view text) override;
  void BlitPicture(clock::ClockPicture picture, Point at) override;
  Rect PictureRect(clock::ClockPicture picture) override;
  Rect SurfaceRect() override { return {0, 0, Width(), Height()}; }
  void PresentFrame() override;

 private:
  // No frame while the exclusive mode is away: waits for a message or kModeCheckMs.
  void WaitForMode();
  UnavailableFeatures CreateDeviceObjects();
  void InvalidateDeviceObjects();
  // The surface of a picture's role; throws while the surfaces are not made.
  dxdraw::TDirectDrawSurface& Surface(clock::ClockPicture picture);
  // PictureLoader
  void LoadSurfaceFile(clock::ClockPicture picture, const std::wstring& path) override;
  void LoadSurfaceImage(clock::ClockPicture picture, clock::BuiltinPicture item) override;
  // False when the background picture cannot become a surface.
  bool MakeBackground();
  // A picture as its surface holds it: enlarged by the scale's multiple, within the picture limit.
  bitmap::Image AtScale(bitmap::Image picture) const;

  winui::DisplayWindow window_;
  dxdraw::TDXDraw device_;
  const std::wstring module_folder_;
  clock::DisplayScale scale_;
  int32_t brightness_ = 100;
  // Set up from the picture file, or absent.
  std::optional<dxdraw::TiledBackground> background_;
  std::array<std::unique_ptr<dxdraw::TDirectDrawSurface>, clock::kClockPictureCount> surfaces_;
  bool created_ = false;
  // The exclusive mode went away since the last frame: what the screen shows is not known.
  bool mode_away_ = false;
  // The device was made again for a changed display mode, and has drawn no frame since.
  bool remade_for_mode_ = false;
  dxdraw::DisplayKind kind_ = dxdraw::DisplayKind::Windowed;
  const present::DeliveryOptions options_;
  present::FramePainter painter_;
  // Made when the device opens, of its kind; null while closed.
  std::unique_ptr<present::Presenter> presenter_;
};

}  // namespace velmora::saver

// Delivering the frames drawn on a display's back surface to the screen, in one place: what a
// windowed frame changed (and so has to fill and copy), its text stamps, when the copy goes (the
// pacing and its refresh waiter), by which route (GDI or the primary surface) and what the screen
// shows now. The display layer below it copies, flips and makes surfaces as it is told.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "winui/display_window.h"
#include "present/changed_area.h"
#include "present/delivery_options.h"
#include "present/flip_sequence.h"
#include "present/present_pacing_win.h"
#include "present/text_stamps_win.h"

namespace velmora::present {

// Draws a frame's backdrop onto the back surface: everywhere when `within` is null, else only
// inside those rectangles.
using DrawBackdrop = std::function<void(const std::vector<velmora::Rect>* within)>;

class FrameDelivery {
 public:
  // Frames drawn on `device`'s back surface, shown in `window`, its window; both outlive this.
  FrameDelivery(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                DeliveryOptions options = {});
  ~FrameDelivery();
  FrameDelivery(const FrameDelivery&) = delete;
  FrameDelivery& operator=(const FrameDelivery&) = delete;

  // The display was made: a back surface of which nothing is known or on the screen. A window
  // copies its frames as the options say; by default through GDI where DirectDraw has no 3D
  // hardware: its own copy to a window
  // is drawn by the processor through GDI then as well, and costs a copy of the whole primary
  // however little changed (so under Wine's GDI renderer); with 3D hardware, its copy is the one
  // sure to reach the screen (Wine's OpenGL renderer shows the window's GDI pixels under its own
  // drawing).
  void Begin();
  // Before a frame touches the back surface. Full screen: sleeps until the frame's refresh is due
  // and the last flip is done, in the refresh wait and never in DirectDraw's; false when the flip
  // is still not done after a bounded wait (the frame is dropped). Throws when the flip has not
  // completed for so long that the display is failing. In a window: true at once (its copy
  // waits).
  bool ReadyToDraw();
  // The back surface's pixels, and what the screen shows, are no longer known: surfaces restored
  // after a loss, a new background picture.
  void Forget();
  // What the screen shows is no longer known (the display was out of sight): the next present
  // copies the whole frame.
  void ForgetScreen();
  // Before the display lets its DirectDraw object go: the stamps made on it go, and the waits for
  // its refresh are looked up again next time.
  void End();

  // One frame, in drawing order. Black under everything: laid once the next drawing shows that
  // it is needed (a backdrop that covers every pixel opaquely takes its place).
  void Clear();
  // The frame's backdrop over the whole surface. `base` is what it lays (equal bases give equal
  // pixels); `opaque_everywhere` when it covers every pixel with opaque ones, so that a window
  // needs it laid again only where the last frame drew over it.
  void LayBackdrop(const FrameBase& base, bool opaque_everywhere, const DrawBackdrop& draw);
  // Text in the back surface's canvas style with its top-left corner at `at`: from a stamp where
  // one gives the canvas's pixels exactly (smoothed text: where it lands on this frame's black,
  // clear of what the frame drew since), else written on the canvas.
  void WriteText(velmora::Point at, std::wstring_view text);
  // The whole of `source` with its top-left corner at `at`, black left out.
  void Blit(velmora::Point at, dxdraw::TDirectDrawSurface& source);
  // Full screen: the flip, at once, while the window's top-level window is the active one (else
  // the frame is dropped, as the exclusive mode is not the display's then); the next frame waits
  // for it before it draws. In a window: once the display is
  // due to refresh, the parts that changed since the last copy while the screen still shows it,
  // else the whole (a first frame, the window painted over or moved, a copy that failed); stretched
  // when the window and the back surface differ in size.
  void Present();

  // After a pause: the system's wait for the refresh gets another chance if it timed out.
  void RetrySystemWait() {
    if (pacing_) pacing_->RetrySystemWait();
  }
  // What the waits before a windowed copy go by now.
  RefreshWaitKind WaitKind() const;

 private:
  // A windowed display fills, lays the backdrop and copies to the screen only what changed; a
  // full-screen flip chain shows a buffer holding an older frame, and is drawn whole.
  bool TracksChanges() const { return !options_.draw_whole && !device_.FullScreen; }
  void LayPendingClear();
  void WaitForRefresh();
  // False only when the display is still busy with the last flip.
  bool FlipWhileActive();
  class DeviceFlips;
  void PresentWindowed();
  // Copies `parts` of the back surface to the window, at `screen` on the screen, one to one; true
  // when they reached it.
  bool CopyParts(const std::vector<velmora::Rect>& parts, const velmora::Rect& screen);

  dxdraw::TDXDraw& device_;
  const winui::DisplayWindow& window_;
  const DeliveryOptions options_;
  ChangedArea changed_;
  TextStamps text_stamps_;
  // Null when unpaced: copies then go as soon as they are made.
  std::unique_ptr<PresentPacing> pacing_;
  // A full-screen frame's flip and the next frame's wait for it.
  FlipSequence flips_;
  bool through_gdi_ = false;
  bool clear_pending_ = false;
  // This frame's black has been laid, and only `drawn_on_black_` has been drawn over it since:
  // everywhere else the back surface is black.
  bool black_laid_ = false;
  BoxCover drawn_on_black_;
  // Where the last windowed copy went on the screen, and the window's paint count then, while
  // the screen still shows it whole.
  std::optional<velmora::Rect> shown_at_;
  uint64_t shown_paints_ = 0;
};

}  // namespace velmora::present

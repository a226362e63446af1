// Presenting a painted frame: when it goes (its clock's place in the loop's one wait, which says
// when its display has refreshed) and how it reaches the screen, a window's copy or a full-screen
// flip. One presenter is made for a device when it opens, of the kind it opens as; the device
// below copies and flips as it is told.
#pragma once

#include <cstdint>
#include <memory>

#include "dxdraw/display_mode.h"
#include "dxdraw/dx_draw_win.h"
#include "present/delivery_options.h"
#include "present/frame_changes.h"
#include "present/present_pacing_win.h"
#include "winui/display_window.h"

namespace velmora::present {

class Presenter {
 public:
  virtual ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Whether the back surface still holds the frame just presented, so that the next frame need
  // paint only what changed: a window's copy leaves it; a flip chain then holds an older frame.
  virtual bool KeepsLastFrame() const = 0;
  // The device's surfaces were made: nothing of them is on the screen, no flip is pending, and
  // the waits for the refresh are looked up again.
  virtual void Reset() = 0;
  // Before the objects made on the device go: no flip is pending, and the waits for its refresh
  // are looked up again next time.
  virtual void Invalidate() = 0;
  // What the screen shows is no longer known (the display was out of sight): the next present
  // copies the whole frame.
  virtual void InvalidateScreen() = 0;
  // Before a frame touches the back surface; false when no frame is to be drawn now (it is
  // dropped). Throws when the display is failing.
  virtual bool ReadyToDraw() = 0;
  // The frame is painted; `changes` is what it changed on the back surface.
  virtual void Present(const FrameChanges& changes) = 0;

  // Whether the loop's pass found the display refreshed since this presenter's last frame (always,
  // unpaced, or outside a pass): a frame is drawn and presented only then.
  bool Due() const { return FramePacing::Instance().Due(this); }
  // After a pause: the next frame follows at once, and the system's wait for the refresh gets
  // another chance if it held the loop.
  void RetrySystemWait() { FramePacing::Instance().Restart(); }
  // What the loop's waits for this display go by now.
  RefreshWaitKind WaitKind() const { return FramePacing::Instance().Kind(this); }

 protected:
  // Presents paced as `options` says, on `device`, shown in `window`; both outlive this. The
  // display's refresh is looked up now.
  Presenter(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
            const DeliveryOptions& options);
  // Looks the display's refresh up again, taking `mode_hertz` (when above 1) for the rate of a
  // display mode just set.
  void ResetPacing(int32_t mode_hertz = 0);

  dxdraw::TDXDraw& device_;
  const winui::DisplayWindow& window_;
  const DeliveryOptions options_;
};

// The presenter of a device opened as `kind`.
std::unique_ptr<Presenter> MakePresenter(dxdraw::DisplayKind kind, dxdraw::TDXDraw& device,
                                         const winui::DisplayWindow& window,
                                         const DeliveryOptions& options = {});

}  // namespace velmora::present

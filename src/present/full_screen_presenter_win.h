// A full-screen device's presents: the flip, at once, while the window's top-level window is the
// active one, and the next frame's look, at the next refresh, whether that flip is done.
#pragma once

#include "present/flip_sequence.h"
#include "present/presenter_win.h"

namespace velmora::present {

class FullScreenPresenter final : public Presenter {
 public:
  FullScreenPresenter(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                      const DeliveryOptions& options);

  // The flip chain's back buffer holds an older frame after the flip: every frame is drawn whole.
  bool KeepsLastFrame() const override { return false; }
  // The display mode's own rate paces, which the system may not report for the display yet.
  void Reset() override;
  void Invalidate() override;
  // A flip shows the whole frame.
  void InvalidateScreen() override {}
  // Whether the last flip is done, asked once and never waited for in DirectDraw; false when it
  // is not (the frame is dropped, and the next refresh looks again). Throws when the flip has not
  // completed for so long that the display is failing.
  bool ReadyToDraw() override;
  // The flip, while the window's top-level window is the active one (else the frame is dropped,
  // as the exclusive mode is not the display's then); the next frame looks for it before it
  // draws.
  void Present(const FrameChanges& changes) override;

 private:
  class DeviceFlips;
  // False only when the display is still busy with the last flip.
  bool FlipWhileActive();

  FlipSequence flips_;
};

}  // namespace velmora::present

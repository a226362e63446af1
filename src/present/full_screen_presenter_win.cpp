// A full-screen device's flips, and each frame's look at the last one before it draws.
#include "present/full_screen_presenter_win.h"

#include <ddraw.h>

#include "dxdraw/dx_error_win.h"

namespace velmora::present {

// The flip sequence's calls on this presenter's device.
class FullScreenPresenter::DeviceFlips final : public FlipChain {
 public:
  explicit DeviceFlips(FullScreenPresenter& presenter) : presenter_(presenter) {}
  bool FlipDone() override { return presenter_.device_.FlipDone(); }
  bool Flip() override { return presenter_.FlipWhileActive(); }
  Nanoseconds Now() override { return PacingClock(); }

 private:
  FullScreenPresenter& presenter_;
};

FullScreenPresenter::FullScreenPresenter(dxdraw::TDXDraw& device,
                                         const winui::DisplayWindow& window,
                                         const DeliveryOptions& options)
    : Presenter(device, window, options) {}

void FullScreenPresenter::Reset() {
  flips_.Restart();
  ResetPacing(device_.ModeRefreshHertz());
}

void FullScreenPresenter::Invalidate() {
  flips_.Restart();
  ResetPacing();
}

bool FullScreenPresenter::ReadyToDraw() {
  DeviceFlips chain(*this);
  switch (flips_.BeforeDrawing(chain)) {
    case FlipSequence::Ready::Draw:
      return true;
    case FlipSequence::Ready::Dropped:
      return false;
    case FlipSequence::Ready::Stalled:
      break;
  }
  flips_.Restart();
  throw dxdraw::DirectDrawError("GetFlipStatus", DDERR_WASSTILLDRAWING);
}

void FullScreenPresenter::Present(const FrameChanges& /*changes*/) {
  // Flipped at once: the next frame, at the next refresh, looks whether this flip is done before
  // it draws.
  DeviceFlips chain(*this);
  flips_.Present(chain);
}

bool FullScreenPresenter::FlipWhileActive() {
  if (GetActiveWindow() != GetAncestor(window_.Handle(), GA_ROOT)) return true;
  return device_.Flip();
}

}  // namespace velmora::present

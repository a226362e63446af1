// Frames to the screen: the changed parts kept while drawing, and the copy or flip at the end.
#include "present/frame_delivery_win.h"

#include <ddraw.h>

#include "dxdraw/dx_error_win.h"
#include "present/present_pacing.h"
#include "present/window_copy_win.h"

namespace velmora::present {

// The flip sequence's calls on this delivery's device and pacing.
class FrameDelivery::DeviceFlips final : public FlipChain {
 public:
  explicit DeviceFlips(FrameDelivery& delivery) : delivery_(delivery) {}
  void WaitForRefresh() override { delivery_.WaitForRefresh(); }
  bool FlipDone() override { return delivery_.device_.FlipDone(); }
  bool Flip() override { return delivery_.FlipWhileActive(); }
  Nanoseconds Now() override { return PacingClock(); }

 private:
  FrameDelivery& delivery_;
};

FrameDelivery::FrameDelivery(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                             DeliveryOptions options)
    : device_(device),
      window_(window),
      options_(options),
      text_stamps_(device),
      pacing_(options.paced ? std::make_unique<PresentPacing>() : nullptr) {}

FrameDelivery::~FrameDelivery() = default;

void FrameDelivery::Begin() {
  changed_.Reset(device_.SurfaceWidth(), device_.SurfaceHeight());
  text_stamps_.Forget();
  switch (options_.route) {
    case CopyRoute::Automatic:
      through_gdi_ = !device_.FullScreen && !device_.Hardware3D();
      break;
    case CopyRoute::Gdi:
      through_gdi_ = true;
      break;
    case CopyRoute::PrimarySurface:
      through_gdi_ = false;
      break;
  }
  clear_pending_ = false;
  black_laid_ = false;
  shown_at_.reset();
  flips_.Restart();
  // A full-screen mode's own rate, which the system may not report for the display yet.
  if (pacing_) pacing_->Forget(device_.ModeRefreshHertz());
}

void FrameDelivery::Forget() {
  changed_.Forget();
  black_laid_ = false;
  // Stamps made for the back surface before it was restored.
  text_stamps_.Forget();
  shown_at_.reset();
}

void FrameDelivery::ForgetScreen() {
  shown_at_.reset();
}

bool FrameDelivery::ReadyToDraw() {
  if (!device_.FullScreen) return true;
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

void FrameDelivery::End() {
  flips_.Restart();
  text_stamps_.Forget();
  shown_at_.reset();
  clear_pending_ = false;
  black_laid_ = false;
  if (pacing_) pacing_->Forget();
}

void FrameDelivery::Clear() {
  clear_pending_ = true;
}

void FrameDelivery::LayPendingClear() {
  if (!clear_pending_) return;
  clear_pending_ = false;
  black_laid_ = true;
  drawn_on_black_.Clear();
  dxdraw::TDirectDrawSurface& back = device_.BackSurface();
  if (!TracksChanges()) {
    back.FillSurface(0);
    changed_.DrewEverywhere();
    return;
  }
  for (const velmora::Rect& area : changed_.LayBase({})) back.FillRect(area, 0);
}

void FrameDelivery::LayBackdrop(const FrameBase& base, bool opaque_everywhere,
                                const DrawBackdrop& draw) {
  // Nothing of the black under an opaque backdrop could show: one pass over every pixel saved.
  if (opaque_everywhere) clear_pending_ = false;
  LayPendingClear();
  black_laid_ = false;
  if (!TracksChanges() || !opaque_everywhere) {
    draw(nullptr);
    changed_.DrewEverywhere();
    return;
  }
  const std::vector<velmora::Rect> within = changed_.LayBase(base);
  draw(&within);
}

void FrameDelivery::WriteText(velmora::Point at, std::wstring_view text) {
  LayPendingClear();
  // Taking the canvas and writing through it costs more than a frame's blits; the canvas is
  // used only for text a stamp cannot give exactly.
  BlackUnder black_under;
  if (black_laid_)
    black_under = [this](const velmora::Rect& area) { return !drawn_on_black_.Meets(area); };
  const std::optional<velmora::Rect> stamped =
      options_.text_stamps ? text_stamps_.Write(at, text, black_under) : std::nullopt;
  const velmora::Rect area = stamped ? *stamped : device_.BackSurface().WriteText(at, text);
  changed_.Drew(area);
  drawn_on_black_.Add(area);
}

void FrameDelivery::Blit(velmora::Point at, dxdraw::TDirectDrawSurface& source) {
  LayPendingClear();
  const velmora::Rect area =
      velmora::RectAt(at.x, at.y, source.PictureWidth(), source.PictureHeight());
  changed_.Drew(area);
  drawn_on_black_.Add(area);
  device_.BackSurface().BlitSurface(at, source.PictureRect(), source, true);
}

void FrameDelivery::Present() {
  LayPendingClear();
  black_laid_ = false;
  device_.BackSurface().ReleaseCanvas();
  if (device_.FullScreen) {
    // Flipped at once: the next frame waits for its refresh, and for this flip, before it draws.
    DeviceFlips chain(*this);
    flips_.Present(chain);
    return;
  }
  PresentWindowed();
}

bool FrameDelivery::FlipWhileActive() {
  if (GetActiveWindow() != GetAncestor(window_.Handle(), GA_ROOT)) return true;
  return device_.Flip();
}

void FrameDelivery::WaitForRefresh() {
  // Not DirectDraw's own wait: it may spin the processor, or return at once.
  if (pacing_) pacing_->WaitForRefresh(window_.Handle());
}

void FrameDelivery::PresentWindowed() {
  WaitForRefresh();
  const std::vector<velmora::Rect> changed = changed_.TakeChanged();
  const velmora::Rect screen = window_.ScreenArea();
  if (velmora::IsEmpty(screen)) return;
  const velmora::Rect whole = device_.BackSurface().PictureRect();
  // Only a copy one to one can be cut into parts; a stretched one is copied whole.
  const bool one_to_one = screen.Width() == whole.Width() && screen.Height() == whole.Height();
  const bool in_parts = TracksChanges() && one_to_one && shown_at_ && *shown_at_ == screen &&
                        shown_paints_ == window_.PaintCount();
  shown_at_.reset();
  const bool shown = one_to_one ? CopyParts(in_parts ? changed : std::vector{whole}, screen)
                                : device_.StretchToScreen(screen);
  if (!shown) return;
  shown_at_ = screen;
  shown_paints_ = window_.PaintCount();
}

bool FrameDelivery::CopyParts(const std::vector<velmora::Rect>& parts,
                              const velmora::Rect& screen) {
  if (through_gdi_) {
    const HRESULT result =
        CopyToWindow(*device_.BackSurface().Interface(), window_.Handle(), parts);
    // A surface lost meanwhile is restored by the next frame, which copies the whole.
    if (result == DDERR_SURFACELOST) return false;
    if (result != S_FALSE) {
      dxdraw::ThrowIfFailed(result, "Lock (present)");
      return true;
    }
    // A pixel format GDI cannot read: through the primary surface.
  }
  return device_.CopyToScreen(parts, screen);
}

RefreshWaitKind FrameDelivery::WaitKind() const {
  return pacing_ ? pacing_->Kind() : RefreshWaitKind::NotYet;
}

}  // namespace velmora::present

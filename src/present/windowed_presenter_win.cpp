// A window's presents: the copy of what changed by its route, at once (the loop has waited for
// the refresh).
#include "present/windowed_presenter_win.h"

#include <ddraw.h>

#include "dxdraw/dx_error_win.h"
#include "present/window_copy_win.h"

namespace velmora::present {

WindowedPresenter::WindowedPresenter(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                                     const DeliveryOptions& options)
    : Presenter(device, window, options) {}

void WindowedPresenter::Reset() {
  switch (options_.route) {
    case CopyRoute::Automatic:
      through_gdi_ = !device_.Hardware3D();
      break;
    case CopyRoute::Gdi:
      through_gdi_ = true;
      break;
    case CopyRoute::PrimarySurface:
      through_gdi_ = false;
      break;
  }
  shown_at_.reset();
  ResetPacing();
}

void WindowedPresenter::Invalidate() {
  shown_at_.reset();
  ResetPacing();
}

void WindowedPresenter::Present(const FrameChanges& changes) {
  const velmora::Rect screen = window_.ScreenArea();
  if (velmora::IsEmpty(screen)) return;
  const velmora::Rect whole = device_.BackSurface().PictureRect();
  // Only a copy one to one can be cut into parts; a stretched one is copied whole.
  const bool one_to_one = screen.Width() == whole.Width() && screen.Height() == whole.Height();
  const bool in_parts = !changes.whole && one_to_one && shown_at_ && *shown_at_ == screen &&
                        shown_paints_ == window_.PaintCount();
  shown_at_.reset();
  const bool shown = one_to_one ? CopyParts(in_parts ? changes.parts : std::vector{whole}, screen)
                                : device_.StretchToScreen(screen);
  if (!shown) return;
  shown_at_ = screen;
  shown_paints_ = window_.PaintCount();
}

bool WindowedPresenter::CopyParts(const std::vector<velmora::Rect>& parts,
                                  const velmora::Rect& screen) {
  if (through_gdi_) {
    const HRESULT result =
        CopyToWindow(*device_.BackSurface().Interface(), window_.DeviceContext(), parts);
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

}  // namespace velmora::present

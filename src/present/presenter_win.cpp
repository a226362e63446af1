// What both kinds of presenter share, the pacing of their presents, and the choice between them.
#include "present/presenter_win.h"

#include "present/full_screen_presenter_win.h"
#include "present/windowed_presenter_win.h"

namespace velmora::present {

Presenter::Presenter(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                     const DeliveryOptions& options)
    : device_(device),
      window_(window),
      options_(options),
      pacing_(options.paced ? std::make_unique<PresentPacing>() : nullptr) {}

Presenter::~Presenter() = default;

void Presenter::WaitForRefresh() {
  // Not DirectDraw's own wait: it may spin the processor, or return at once.
  if (pacing_) pacing_->WaitForRefresh(window_.Handle());
}

RefreshWaitKind Presenter::WaitKind() const {
  return pacing_ ? pacing_->Kind() : RefreshWaitKind::NotYet;
}

std::unique_ptr<Presenter> MakePresenter(dxdraw::DisplayKind kind, dxdraw::TDXDraw& device,
                                         const winui::DisplayWindow& window,
                                         const DeliveryOptions& options) {
  if (kind == dxdraw::DisplayKind::FullScreen)
    return std::make_unique<FullScreenPresenter>(device, window, options);
  return std::make_unique<WindowedPresenter>(device, window, options);
}

}  // namespace velmora::present

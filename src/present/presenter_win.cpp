// What both kinds of presenter share, their clock's place in the loop's wait, and the choice
// between them.
#include "present/presenter_win.h"

#include "present/full_screen_presenter_win.h"
#include "present/windowed_presenter_win.h"

namespace velmora::present {

Presenter::Presenter(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                     const DeliveryOptions& options)
    : device_(device), window_(window), options_(options) {
  ResetPacing();
}

Presenter::~Presenter() {
  FramePacing::Instance().Remove(this);
}

void Presenter::ResetPacing(int32_t mode_hertz) {
  // Not DirectDraw's own wait: it may spin the processor, or return at once.
  FramePacing::Instance().Add(this, window_.Handle(), mode_hertz, options_.paced);
}

std::unique_ptr<Presenter> MakePresenter(dxdraw::DisplayKind kind, dxdraw::TDXDraw& device,
                                         const winui::DisplayWindow& window,
                                         const DeliveryOptions& options) {
  if (kind == dxdraw::DisplayKind::FullScreen)
    return std::make_unique<FullScreenPresenter>(device, window, options);
  return std::make_unique<WindowedPresenter>(device, window, options);
}

}  // namespace velmora::present

// The frame timer rides on the application's idle handlers.
#include "dxdraw/dx_timer_win.h"

#include "winui/application.h"

namespace dxdraw {

TDXTimer::~TDXTimer() {
  SetEnabled(false);
}

void TDXTimer::SetEnabled(bool enabled) {
  auto& application = winui::Application::Instance();
  if (enabled == Enabled()) return;
  if (!enabled) {
    application.RemoveIdleHandler(idle_id_);
    idle_id_ = 0;
    return;
  }
  idle_id_ = application.AddIdleHandler([this] { return Tick(); });
}

bool TDXTimer::Tick() {
  // Inactive: let the loop sleep until a message (activation among them) arrives.
  if (ActiveOnly && !winui::Application::Instance().Active()) return false;
  if (OnTimer) OnTimer(0);
  return Enabled();
}

}  // namespace dxdraw

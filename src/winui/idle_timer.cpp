// The idle timer rides on the application's idle handlers.
#include "winui/idle_timer.h"

#include "winui/application.h"

namespace velmora::winui {

IdleTimer::~IdleTimer() {
  SetEnabled(false);
}

void IdleTimer::SetEnabled(bool enabled) {
  auto& application = Application::Instance();
  if (enabled == Enabled()) return;
  if (!enabled) {
    application.RemoveIdleHandler(idle_id_);
    idle_id_ = 0;
    return;
  }
  idle_id_ = application.AddIdleHandler([this] { return Tick(); });
}

bool IdleTimer::Tick() {
  // Inactive: let the loop sleep until a message (activation among them) arrives.
  if (ActiveOnly && !Application::Instance().Active()) return false;
  if (OnTimer) OnTimer(0);
  return Enabled();
}

}  // namespace velmora::winui

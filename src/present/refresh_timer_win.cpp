// The frame timer rides on the application's loop wait.
#include "present/refresh_timer_win.h"

#include <optional>

#include "present/present_pacing_win.h"
#include "winui/application.h"

namespace velmora::present {
namespace {

// The timer whose wait the loop sleeps in, if any: one going leaves another's alone.
RefreshTimer* driving = nullptr;

}  // namespace

RefreshTimer::~RefreshTimer() {
  SetEnabled(false);
}

void RefreshTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  auto& application = winui::Application::Instance();
  if (!enabled) {
    if (driving == this) {
      application.SetLoopWait({});
      driving = nullptr;
    }
    return;
  }
  driving = this;
  application.SetLoopWait([this]() -> std::optional<bool> {
    // Inactive: the loop sleeps until a message (activation among them) arrives.
    if (ActiveOnly && !winui::Application::Instance().Active()) return std::nullopt;
    return FramePacing::Instance().Pass([this] {
      if (OnTimer) OnTimer(0);
    });
  });
}

}  // namespace velmora::present

// Timers without a window: SetTimer with a callback, mapped back to the object by its id.
#include "winui/timer.h"

#include <windows.h>

#include <map>

#include "winui/application.h"
#include "winui/win32_error.h"

namespace velmora::winui {
namespace {

// Every timer goes with its form before the program's exit (Application::Shutdown), while this
// registry still exists.
std::map<uintptr_t, Timer*>& LiveTimers() {
  static std::map<uintptr_t, Timer*> timers;
  return timers;
}

void CALLBACK TimerCallback(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = LiveTimers().find(id);
  if (found == LiveTimers().end() || !found->second->OnTimer) return;
  Timer* timer = found->second;
  Application::Instance().Guarded([timer] { timer->OnTimer(); });
}

}  // namespace

size_t Timer::LiveCount() {
  return LiveTimers().size();
}

Timer::~Timer() {
  enabled_ = false;
  Update();
}

void Timer::SetInterval(uint32_t milliseconds) {
  interval_ms_ = milliseconds;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void Timer::Update() {
  if (id_) {
    KillTimer(nullptr, id_);
    LiveTimers().erase(id_);
    id_ = 0;
  }
  if (!enabled_ || interval_ms_ == 0) return;
  id_ = SetTimer(nullptr, 0, interval_ms_, &TimerCallback);
  if (!id_) ThrowLastError("SetTimer");
  LiveTimers()[id_] = this;
}

}  // namespace velmora::winui

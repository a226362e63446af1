// IdleTimer: a timer that fires once per pass of the application's idle processing, which then
// never sleeps; with ActiveOnly, only while the application is active. The saver's frame timer.
#pragma once

#include <functional>

namespace velmora::winui {

class IdleTimer {
 public:
  IdleTimer() = default;
  ~IdleTimer();
  IdleTimer(const IdleTimer&) = delete;
  IdleTimer& operator=(const IdleTimer&) = delete;

  bool ActiveOnly = true;
  // The argument is the lag count, always 0 here.
  std::function<void(int)> OnTimer;

  bool Enabled() const { return idle_id_ != 0; }
  void SetEnabled(bool enabled);

 private:
  bool Tick();
  int idle_id_ = 0;
};

}  // namespace velmora::winui

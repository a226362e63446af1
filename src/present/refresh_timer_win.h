// RefreshTimer: the saver's frame timer. While enabled, the application's loop sleeps in the
// frame pacing's one wait, and the timer fires each time a clock's display has refreshed (Due on
// a presenter tells which); with ActiveOnly, only while the application is active, and the loop
// sleeps until a message otherwise.
#pragma once

#include <functional>

namespace velmora::present {

class RefreshTimer {
 public:
  RefreshTimer() = default;
  ~RefreshTimer();
  RefreshTimer(const RefreshTimer&) = delete;
  RefreshTimer& operator=(const RefreshTimer&) = delete;

  bool ActiveOnly = true;
  // The argument is the lag count, always 0 here.
  std::function<void(int)> OnTimer;

  bool Enabled() const { return enabled_; }
  // One timer at a time drives the loop: the last enabled.
  void SetEnabled(bool enabled);

 private:
  bool enabled_ = false;
};

}  // namespace velmora::present

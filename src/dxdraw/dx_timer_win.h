// TDXTimer: the frame timer. With Interval 0 it fires once per pass of the application's idle
// processing, which then never sleeps; with ActiveOnly, only while the application is active.
#pragma once

#include <functional>

namespace dxdraw {

class TDXTimer {
 public:
  TDXTimer() = default;
  ~TDXTimer();
  TDXTimer(const TDXTimer&) = delete;
  TDXTimer& operator=(const TDXTimer&) = delete;

  bool ActiveOnly = true;
  // The argument is the lag count, always 0 here.
  std::function<void(int)> OnTimer;

  bool Enabled() const { return idle_id_ != 0; }
  void SetEnabled(bool enabled);

 private:
  bool Tick();
  int idle_id_ = 0;
};

}  // namespace dxdraw

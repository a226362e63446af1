// Timer: a Win32 timer firing OnTimer every Interval milliseconds from the message loop.
// Interval 0 never fires, as a form designer's timer does not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmora::winui {

class Timer {
 public:
  Timer() = default;
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> OnTimer;

  uint32_t Interval() const { return interval_ms_; }
  void SetInterval(uint32_t milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // For tests: timers running in the whole process.
  static size_t LiveCount();

 private:
  void Update();

  uint32_t interval_ms_ = 1000;
  bool enabled_ = true;
  uintptr_t id_ = 0;
};

}  // namespace velmora::winui

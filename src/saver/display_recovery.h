// What the saver does when its display fails (a frame that cannot be drawn or presented, a
// surface that refuses to be restored, a display that cannot be made): it makes the display
// again on its own, a moment later; only a failure that persists is shown, once in the whole
// run; after that it keeps trying, slowly and silently, so that the clock comes back when the
// display does (a session switched back, a display mode given back).
#pragma once

#include <cstdint>

namespace velmora {

// Attempts to make the display again before a failure is shown.
inline constexpr int kSilentRetries = 3;
inline constexpr uint32_t kQuickRetryMs = 250;
inline constexpr uint32_t kSlowRetryMs = 2000;

class DisplayRecovery {
 public:
  // Counts a failure; true when it is to be shown now.
  bool Failed();
  // The display works again.
  void Succeeded() { failures_ = 0; }
  // How long to wait before making the display again.
  uint32_t RetryDelayMs() const { return shown_ ? kSlowRetryMs : kQuickRetryMs; }

 private:
  int failures_ = 0;
  bool shown_ = false;
};

}  // namespace velmora

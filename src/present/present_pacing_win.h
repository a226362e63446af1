// Waiting for the display's next refresh before a present (a windowed copy or a full-screen
// flip), without spinning: the
// system's wait for the vertical blank, else the desktop compositor's while it composes, each
// looked up at run time, called on a thread of its own (so that one the system never ends holds
// no present) and used only while it really waits; else a high-resolution waitable timer set to
// the display's refresh period.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "present/present_pacing.h"

namespace velmora::present {

// The clock the waits go by: the performance counter, in nanoseconds.
Nanoseconds PacingClock();

enum class RefreshWaitKind {
  NotYet,         // no wait so far since the pacing was last reset
  VerticalBlank,  // the kernel's wait for the vertical blank (D3DKMT)
  Composition,    // the desktop compositor's next composition (DwmFlush)
  Timer,          // a waitable timer one refresh period after the last present
};

class PresentPacing {
 public:
  PresentPacing();
  ~PresentPacing();
  PresentPacing(const PresentPacing&) = delete;
  PresentPacing& operator=(const PresentPacing&) = delete;

  // Returns when the display that shows `window` is due to refresh; never waits longer than
  // kRefreshWaitLimit by its own timing. The display is looked up at the first call.
  void WaitForRefresh(HWND window);
  // After a pause: a system wait that a present gave up on because it timed out (the display
  // went to sleep before the pause began) is tried again.
  void RetrySystemWait();
  // Lets the display go: its rate and waits are looked up again at the next wait. `mode_hertz`,
  // when more than 1, is the rate of a display mode just set, which goes before the one the
  // system reports for the display.
  void Reset(int32_t mode_hertz = 0);

  // What the waits go by now.
  RefreshWaitKind Kind() const;

 private:
  struct Display;
  std::unique_ptr<Display> display_;
  int32_t mode_hertz_ = 0;
};

}  // namespace velmora::present

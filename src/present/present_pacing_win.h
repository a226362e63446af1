// The saver's one wait a frame, on Windows: every paced clock in one schedule (frame_schedule),
// each display's system wait for its refresh made once and shared by the clocks it paces (the
// kernel's wait for a display's vertical blank, else the desktop compositor's one wait while it
// composes, each looked up at run time and run on a thread of its own, so that one the system
// never ends holds nobody), and the wait's timeout, or a high-resolution waitable timer where the
// timeout wakes late, for the clocks whose displays have none that really waits. The loop sleeps in
// one call for the first of a message, a wait's answer and the timer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "present/frame_schedule.h"
#include "present/present_pacing.h"

namespace velmora::present {

// The clock the waits go by: the performance counter, in nanoseconds.
Nanoseconds PacingClock();

enum class RefreshWaitKind {
  NotYet,         // not paced: the clock is not in the schedule (or presents unpaced)
  VerticalBlank,  // the kernel's wait for the vertical blank (D3DKMT)
  Composition,    // the desktop compositor's next composition (DwmFlush)
  Timer,          // a waitable timer at the display's refresh period
};

class FramePacing final : private FrameLoopSystem {
 public:
  // The program's one schedule: its clocks are presented from its one loop.
  static FramePacing& Instance();
  FramePacing();
  ~FramePacing() override;
  FramePacing(const FramePacing&) = delete;
  FramePacing& operator=(const FramePacing&) = delete;

  // A clock shown in `window`, presented at the refresh of the display the window is on, whose
  // rate and wait are looked up now; `mode_hertz`, when above 1, is the rate of a display mode
  // just set, which goes before the one the system reports for the display. Unpaced, it is due
  // at every pass. Replaces the clock's entry, if any.
  void Add(const void* clock, HWND window, int32_t mode_hertz, bool paced);
  void Remove(const void* clock);
  // Whether the pass now running found `clock`'s display refreshed since its last present; every
  // clock is due to a frame drawn outside a pass (a test's, or a measured run's).
  bool Due(const void* clock) const { return !in_pass_ || schedule_.Due(clock); }
  // What `clock`'s waits go by now.
  RefreshWaitKind Kind(const void* clock) const;
  // After a pause: the timers start new grids, so that a frame follows at once, and a system
  // wait given up because it held the loop (a display asleep) is tried again.
  void Restart() { schedule_.Restart(); }

  // One pass of the loop: the one wait, then the loop's timers that came due, then `frame` when
  // clocks are due; with no `frame`, the wait is for a message or the timers alone. True when a
  // message may be waiting.
  bool Pass(const std::function<void()>& frame, const LoopDeadlines& deadlines = {});

 private:
  class SystemSource;
  Nanoseconds Now() override;
  bool Wait(std::optional<Nanoseconds> until) override;
  // The display's shared wait, made at its first clock; null where the timer paces it.
  std::shared_ptr<SystemSource> SourceFor(const std::wstring& device, Nanoseconds period);

  FrameSchedule schedule_;
  // Set by the waits' threads after each answer; the loop's wait ends for it.
  HANDLE answered_ = nullptr;
  // Set beside the wait's timeout once the timeout proves to wake late.
  HANDLE timer_ = nullptr;
  TimeoutJudge timeouts_;
  bool in_pass_ = false;
  // Each display's wait while a clock holds it, by device name; the compositor's under "".
  std::map<std::wstring, std::weak_ptr<SystemSource>> sources_;
  std::map<const void*, RefreshWaitKind> kinds_;
};

}  // namespace velmora::present

// The saver's one wait a frame for every clock: each clock's monitor refreshes by a source of its
// own (the system's wait for that display's refresh, answered later without the loop waiting for
// it; the compositor's one wait, shared by every monitor it paces) or by a grid of deadlines at the
// monitor's rate. The loop waits once for the first of a message, a source's answer or the
// earliest deadline, then presents the clocks whose monitors refreshed, each once a refresh.
// Portable: the waits and the clock come from the loop's system, the program's or a simulation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "present/present_pacing.h"

namespace velmora::present {

enum class RefreshOutcome {
  Refreshed,  // the display refreshed after the asking
  Failed,     // the system refused this wait; it is asked again after the next present
  Untrusted,  // given up, now or before: the clocks it paced go by their timers
  TimedOut,   // held longer than a refresh takes: given up until a restart after a pause
};

// A system wait for a display's refresh, asked one refresh at a time and answered later; the
// answer wakes the loop's wait.
class RefreshSource {
 public:
  virtual ~RefreshSource() = default;
  // Asks for the display's next refresh; not again before the answer.
  virtual void Ask() = 0;
  // The answer to the last asking, once given; Untrusted at once for a source given up.
  virtual std::optional<RefreshOutcome> Answer() = 0;
  // The last asking has been held longer than any refresh takes: the source is given up.
  virtual void GiveUp() = 0;
  // After a pause: a source given up because it held the loop gets another chance; true when it
  // waits for the system again.
  virtual bool Restart() = 0;
};

// The clocks of one loop and what each waits for.
class FrameSchedule {
 public:
  // A clock by the address of what presents it.
  using Key = const void*;

  // A clock presented at its monitor's refresh: by `source` (shared by the clocks it paces) or,
  // null, by a timer at `period`; the timer also stands in for a source that fails. Replaces the
  // key's entry, if any, unless it is the same; a new clock is due at its first refresh from now.
  void Add(Key clock, Nanoseconds period, std::shared_ptr<RefreshSource> source);
  // A clock presented at every pass, as soon as it is drawn (measured runs).
  void AddUnpaced(Key clock);
  void Remove(Key clock);
  bool Empty() const { return clocks_.empty(); }

  // Before the loop's wait, at `now`: asks the sources the clocks wait for, and gives the time by
  // which the wait must end (a timer's deadline, or the longest a source may hold an asking);
  // nothing when only a message or an answer can end it.
  std::optional<Nanoseconds> Prepare(Nanoseconds now);
  // After the wait, at `now`: the clocks due, each once for a refresh of its monitor; Due tells
  // them until the next call.
  const std::vector<Key>& Collect(Nanoseconds now);
  bool Due(Key clock) const;

  // After a pause: every timer starts a new grid, and sources given up for holding the loop get
  // another chance.
  void Restart();
  // Whether `clock` goes by its source now (false: by its timer, or unknown).
  bool BySource(Key clock) const;

 private:
  struct Clock {
    explicit Clock(Nanoseconds period) : grid(period) {}
    DeadlineGrid grid;
    std::shared_ptr<RefreshSource> source;
    bool unpaced = false;
    // The timer's deadline for the next present, once set.
    std::optional<Nanoseconds> deadline;
    // Until its next present, by the timer: its source refused the last asking.
    bool timer_once = false;
  };
  struct Asking {
    Nanoseconds since;
  };
  // The timer of every clock paced by its timer alone at one period: such clocks wake the loop
  // together, once a period.
  struct SharedTimer {
    explicit SharedTimer(Nanoseconds period) : grid(period) {}
    DeadlineGrid grid;
    std::optional<Nanoseconds> deadline;
  };

  bool ByTimer(const Clock& clock) const;
  // The shared timer of `period`; one made now starts its grid at `now`, so that its first
  // deadline is a period on.
  SharedTimer& TimerFor(Nanoseconds period, Nanoseconds now);
  // Forgets what was kept of sources no clock holds.
  void Prune();
  void Answered(RefreshSource* source, RefreshOutcome outcome, Nanoseconds now);

  std::map<Key, Clock> clocks_;
  std::map<RefreshSource*, Asking> asking_;
  std::map<Nanoseconds, SharedTimer> timers_;
  // Sources given up: the judge's verdict, or an asking held too long (those restart).
  std::set<RefreshSource*> given_up_;
  std::vector<Key> due_;
};

// The system the loop waits on: the program's (messages, the sources' shared signal and a timer)
// or a simulation's.
class FrameLoopSystem {
 public:
  virtual ~FrameLoopSystem() = default;
  // The pacing clock.
  virtual Nanoseconds Now() = 0;
  // Sleeps until a message may be waiting, a source has answered, or the clock reaches `until`;
  // without `until`, only a message or an answer ends it. False only when no message waits.
  virtual bool Wait(std::optional<Nanoseconds> until) = 0;
};

// The loop's own timers beside its frames (the target's jumps): served by the same one wait, with
// no timer of the system's.
struct LoopDeadlines {
  // The earliest deadline of the timers that run; nothing when none does.
  std::optional<Nanoseconds> next;
  // After the wait, before any frame: runs the timers due at the time given, each once.
  std::function<void(Nanoseconds)> take;
};

// One pass of the loop: the one wait, then the loop's timers that came due, then `frame` once
// when clocks are due (Due tells which). While clocks are paced their refreshes wake the loop, and
// each pass looks whether a timer came due; only with no refresh to wait for does a timer's
// deadline end the wait. True when a message may be waiting.
bool FramePass(FrameSchedule& schedule, FrameLoopSystem& system, const std::function<void()>& frame,
               const LoopDeadlines& deadlines = {});
// The same with no frames running: the wait ends for a message or the timers' next deadline.
bool DeadlinePass(FrameLoopSystem& system, const LoopDeadlines& deadlines);

}  // namespace velmora::present

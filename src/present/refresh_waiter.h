// The system's wait for the next refresh, run on a thread of its own ("the waiter") so that a
// wait the system never ends holds nobody: a present waits for the waiter's signal with a
// timeout, and gives the system wait up when the timeout comes first or when the wait proves to
// return at once (BlockingWaitJudge).
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "present/present_pacing.h"

namespace velmora::present {

class RefreshWaiter {
 public:
  // Blocks until the display's next refresh; false when the system refused (a display asleep
  // does). Called on the waiter's thread only, and kept with all it holds until that thread
  // ends, which may be before or long after this object is gone: it may own what it waits on.
  using SystemWait = std::function<bool()>;
  // The pacing clock that the judge measures the waits by; read on the waiter's thread.
  using Clock = std::function<Nanoseconds()>;

  enum class Outcome {
    Refreshed,  // the display refreshed: present now
    Failed,     // the system refused this wait; the next present asks again
    Untrusted,  // the system wait is given up, now or before: pace by the timer
    TimedOut,   // no refresh within the timeout: present at once; the system wait is given up
                // until a restart
  };

  // How long teardown waits for a waiter to end before leaving it to end on its own. One that
  // is not in the system call ends at once; one that is has already outlived a timeout.
  static constexpr Nanoseconds kEndWait{5'000'000};

  // `period`: the display's refresh period, by which quick returns are judged.
  RefreshWaiter(Nanoseconds period, SystemWait wait, Clock clock);
  // Ends the waiter, or leaves it to end when its system call returns.
  ~RefreshWaiter();
  RefreshWaiter(const RefreshWaiter&) = delete;
  RefreshWaiter& operator=(const RefreshWaiter&) = delete;

  // Returns when the waiter has seen the display refresh after this call began, or after
  // `timeout` (real time) at the latest. Call from one thread at a time.
  Outcome WaitForRefresh(Nanoseconds timeout);
  // Whether presents still wait for the system; once false, until a restart.
  bool Trusted() const;
  // After a pause: a system wait given up because a present timed out on it (a display that
  // went to sleep before the pause began) gets another chance with `wait`, a new one, on a new
  // thread; the old thread, if still in the system, ends on its own. A wait judged to return at
  // once or to block too long stays given up. True when presents wait for the system now. From
  // the presents' thread.
  bool Restart(SystemWait wait, Clock clock);

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared, SystemWait wait, Clock clock);
  void Start(SystemWait wait, Clock clock);
  // Ends the waiter's thread, or leaves it to end when its system call returns.
  void End();

  const Nanoseconds period_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace velmora::present

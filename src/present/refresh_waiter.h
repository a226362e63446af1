// The system's wait for the next refresh, run on a thread of its own ("the waiter") so that a
// wait the system never ends holds nobody: the loop asks for a refresh and goes on waiting for
// other things; the waiter answers when the display has refreshed and wakes the loop. It gives
// the system wait up when the loop has waited for an answer too long, or when the wait proves to
// return at once (BlockingWaitJudge).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "present/frame_schedule.h"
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
  // Wakes the loop after each answer, on the waiter's thread; never called once this object has
  // begun to go.
  using Notify = std::function<void()>;
  using Outcome = RefreshOutcome;

  // How long teardown waits for a waiter to end before leaving it to end on its own. One that
  // is not in the system call ends at once; one that is has already outlived a timeout.
  static constexpr Nanoseconds kEndWait{5'000'000};

  // `period`: the display's refresh period, by which quick returns are judged.
  RefreshWaiter(Nanoseconds period, SystemWait wait, Clock clock, Notify notify = {});
  // Ends the waiter, or leaves it to end when its system call returns.
  ~RefreshWaiter();
  RefreshWaiter(const RefreshWaiter&) = delete;
  RefreshWaiter& operator=(const RefreshWaiter&) = delete;

  // Asks for the display's next refresh after now; Answer gives the answer once the waiter has
  // one. Nothing once the system wait is given up. From one thread at a time.
  void Ask();
  // The answer to the last asking: Refreshed, Failed or (now or before) Untrusted; nothing while
  // the waiter is still in the system for it.
  std::optional<Outcome> Answer() const;
  // The asker has waited longer than any refresh takes: the system may never end this wait. The
  // waiter ends when it returns, if ever; until a restart, Answer says Untrusted.
  void GiveUp();
  // Whether askings still wait for the system; once false, until a restart.
  bool Trusted() const;
  // After a pause: a system wait given up because the asker gave up on it (a display that went
  // to sleep before the pause began) gets another chance with `wait`, a new one, on a new
  // thread; the old thread, if still in the system, ends on its own. A wait judged to return at
  // once or to block too long stays given up. True when askings wait for the system now.
  bool Restart(SystemWait wait, Clock clock);

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared, SystemWait wait, Clock clock);
  void Start(SystemWait wait, Clock clock);
  // Ends the waiter's thread, or leaves it to end when its system call returns.
  void End();

  const Nanoseconds period_;
  const Notify notify_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace velmora::present

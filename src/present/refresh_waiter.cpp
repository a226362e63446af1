// The waiter's thread and the asker's side of it. What both sides touch lives in one shared
// block, and the system wait belongs to the thread alone, so that a waiter left blocked in the
// system keeps what it uses after the display that made it is gone, and lets go of it when it
// ends.
#include "present/refresh_waiter.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <utility>

namespace velmora::present {

struct RefreshWaiter::Shared {
  Shared(Nanoseconds period, Notify notify) : judge(period), notify(std::move(notify)) {}

  std::mutex mutex;
  // Both ways: an asking, the waiter answering or ending.
  std::condition_variable changed;
  BlockingWaitJudge judge;  // the waiter's only
  const Notify notify;      // called under the lock, so never after End has set `ending`
  // Askings go by numbers; the waiter has answered every one up to `answered`.
  uint64_t asked = 0;
  uint64_t answered = 0;
  Outcome answer = Outcome::Refreshed;
  bool trusted = true;
  bool timed_out = false;  // given up because the asker timed out on it
  bool ending = false;     // read by the waiter after each return from the system
  bool ended = false;
};

RefreshWaiter::RefreshWaiter(Nanoseconds period, SystemWait wait, Clock clock, Notify notify)
    : period_(period), notify_(std::move(notify)) {
  Start(std::move(wait), std::move(clock));
}

RefreshWaiter::~RefreshWaiter() {
  End();
}

void RefreshWaiter::Start(SystemWait wait, Clock clock) {
  shared_ = std::make_shared<Shared>(period_, notify_);
  try {
    thread_ = std::thread(Run, shared_, std::move(wait), std::move(clock));
  } catch (const std::system_error&) {
    // No thread to wait on: the timer paces.
    shared_->trusted = false;
    shared_->ending = true;
    shared_->ended = true;
  }
}

bool RefreshWaiter::Restart(SystemWait wait, Clock clock) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->trusted) return true;
    if (!shared_->timed_out) return false;
  }
  End();
  Start(std::move(wait), std::move(clock));
  return Trusted();
}

void RefreshWaiter::End() {
  bool ended;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->ending = true;
    shared_->trusted = false;
    shared_->changed.notify_all();
    ended = shared_->changed.wait_for(lock, kEndWait, [this] { return shared_->ended; });
  }
  if (!thread_.joinable()) return;
  if (ended) {
    thread_.join();
  } else {
    // Blocked in the system: it ends when the system lets it, and frees what it holds then.
    thread_.detach();
  }
}

void RefreshWaiter::Run(std::shared_ptr<Shared> shared, SystemWait wait, Clock clock) {
  Shared& s = *shared;
  std::unique_lock lock(s.mutex);
  while (true) {
    s.changed.wait(lock, [&s] { return s.ending || s.answered < s.asked; });
    if (s.ending) break;
    lock.unlock();
    const Nanoseconds start = clock();
    const bool refreshed = wait();
    const Nanoseconds end = clock();
    lock.lock();
    // Given up while in the system (the asker timed out) or torn down: nobody waits for this.
    if (s.ending) break;
    Outcome answer = Outcome::Failed;
    if (refreshed) {
      s.judge.Record(start, end);
      answer = s.judge.Trusted() ? Outcome::Refreshed : Outcome::Untrusted;
    }
    if (answer == Outcome::Untrusted) {
      s.trusted = false;
      s.ending = true;
    }
    s.answer = answer;
    s.answered = s.asked;
    s.changed.notify_all();
    if (s.notify) s.notify();
    if (s.ending) break;
  }
  s.ended = true;
  s.changed.notify_all();
}

void RefreshWaiter::Ask() {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->trusted) return;
  ++shared_->asked;
  shared_->changed.notify_all();
}

std::optional<RefreshWaiter::Outcome> RefreshWaiter::Answer() const {
  std::lock_guard lock(shared_->mutex);
  const Shared& s = *shared_;
  if (!s.trusted) return Outcome::Untrusted;
  if (s.asked == 0 || s.answered < s.asked) return std::nullopt;
  return s.answer;
}

void RefreshWaiter::GiveUp() {
  std::lock_guard lock(shared_->mutex);
  Shared& s = *shared_;
  if (!s.trusted) return;
  s.trusted = false;
  s.timed_out = true;
  s.ending = true;
  s.changed.notify_all();
}

bool RefreshWaiter::Trusted() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->trusted;
}

}  // namespace velmora::present

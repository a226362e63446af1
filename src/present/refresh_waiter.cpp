// The waiter's thread and the present's side of it. What both sides touch lives in one shared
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
  explicit Shared(Nanoseconds period) : judge(period) {}

  std::mutex mutex;
  // Both ways: a present asking, the waiter answering or ending.
  std::condition_variable changed;
  BlockingWaitJudge judge;  // the waiter's only
  // Presents ask by numbers; the waiter has answered every one up to `answered`.
  uint64_t asked = 0;
  uint64_t answered = 0;
  Outcome answer = Outcome::Refreshed;
  bool trusted = true;
  bool timed_out = false;  // given up because a present timed out on it
  bool ending = false;     // read by the waiter after each return from the system
  bool ended = false;
};

RefreshWaiter::RefreshWaiter(Nanoseconds period, SystemWait wait, Clock clock) : period_(period) {
  Start(std::move(wait), std::move(clock));
}

RefreshWaiter::~RefreshWaiter() {
  End();
}

void RefreshWaiter::Start(SystemWait wait, Clock clock) {
  shared_ = std::make_shared<Shared>(period_);
  try {
    thread_ = std::thread(Run, shared_, std::move(wait), std::move(clock));
  } catch (const std::system_error&) {
    // No thread to wait on: presents pace by the timer.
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
    // Given up while in the system (a present timed out) or torn down: nobody waits for this.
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
    if (s.ending) break;
  }
  s.ended = true;
  s.changed.notify_all();
}

RefreshWaiter::Outcome RefreshWaiter::WaitForRefresh(Nanoseconds timeout) {
  std::unique_lock lock(shared_->mutex);
  Shared& s = *shared_;
  if (!s.trusted) return Outcome::Untrusted;
  const uint64_t ticket = ++s.asked;
  s.changed.notify_all();
  if (!s.changed.wait_for(lock, timeout, [&s, ticket] { return s.answered >= ticket; })) {
    // Held longer than any refresh takes: the system may never end this wait. The waiter ends
    // when it returns, if ever.
    s.trusted = false;
    s.timed_out = true;
    s.ending = true;
    return Outcome::TimedOut;
  }
  return s.answer;
}

bool RefreshWaiter::Trusted() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->trusted;
}

}  // namespace velmora::present

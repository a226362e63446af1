// The system's wait for the refresh on a thread of its own: an asking is answered by a refresh
// that came after it, and wakes the asker; the asker goes on when the system wait is stuck, never
// asks a stuck or quick one again until a restart after a pause gives the stuck one another
// chance, and teardown leaves a stuck waiter to end on its own. The system wait here is a
// fake that blocks until the test lets it go, so every check is an ordering, never a duration;
// a wait that never ends shows as the test's timeout.
#include "present/refresh_waiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora::present {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using Outcome = RefreshWaiter::Outcome;

constexpr Nanoseconds k60Hz{16'666'666};
// Long enough that only a present that is never answered reaches it.
constexpr Nanoseconds kNoTimeout{hours(1)};

// The waiters' word that they have answered, as the loop's shared signal has it.
struct Answers {
  std::mutex mutex;
  std::condition_variable changed;
  uint64_t count = 0;

  void Notify() {
    std::lock_guard lock(mutex);
    ++count;
    changed.notify_all();
  }
};
Answers answers;

// The loop's side: asks, then sleeps until the waiter's word brings an answer or `timeout`
// passes, when it gives the wait up.
Outcome AskAndWait(RefreshWaiter& waiter, Nanoseconds timeout) {
  waiter.Ask();
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    uint64_t seen;
    {
      std::lock_guard lock(answers.mutex);
      seen = answers.count;
    }
    if (const std::optional<Outcome> answer = waiter.Answer()) return *answer;
    std::unique_lock lock(answers.mutex);
    if (!answers.changed.wait_until(lock, until, [&] { return answers.count != seen; })) {
      waiter.GiveUp();
      return Outcome::TimedOut;
    }
  }
}

// A system wait and the pacing clock, as the test would have them. Each call takes `inside` on
// the fake clock; a held call blocks until the test releases it.
class FakeSystem : public std::enable_shared_from_this<FakeSystem> {
 public:
  bool hold = false;
  Nanoseconds inside{0};
  bool result = true;

  // A waiter on this fake. What the waiter holds keeps the fake alive, and shows when the
  // waiter has let go of it (LetGo).
  std::unique_ptr<RefreshWaiter> MakeWaiter(Nanoseconds period = k60Hz) {
    return std::make_unique<RefreshWaiter>(period, SystemWait(), Clock(), [] { answers.Notify(); });
  }
  RefreshWaiter::SystemWait SystemWait() {
    auto self = shared_from_this();
    auto token = std::make_shared<Token>(self);
    return [self, token] { return self->Call(); };
  }
  RefreshWaiter::Clock Clock() {
    auto self = shared_from_this();
    return [self] { return self->Now(); };
  }

  Nanoseconds Now() const { return Nanoseconds{now_.load()}; }
  void Advance(Nanoseconds by) { now_ += by.count(); }

  void Release(int calls = 1) {
    std::lock_guard lock(mutex_);
    released_ += calls;
    changed_.notify_all();
  }
  void WaitUntilCalled(int calls) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return calls_ >= calls; });
  }
  void WaitUntilLetGo() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return let_go_; });
  }
  int Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  int Returned() {
    std::lock_guard lock(mutex_);
    return returned_;
  }
  bool LetGo() {
    std::lock_guard lock(mutex_);
    return let_go_;
  }

 private:
  struct Token {
    explicit Token(std::shared_ptr<FakeSystem> fake) : fake(std::move(fake)) {}
    ~Token() {
      std::lock_guard lock(fake->mutex_);
      fake->let_go_ = true;
      fake->changed_.notify_all();
    }
    std::shared_ptr<FakeSystem> fake;
  };

  bool Call() {
    std::unique_lock lock(mutex_);
    const int number = ++calls_;
    changed_.notify_all();
    if (hold) changed_.wait(lock, [&] { return released_ >= number; });
    Advance(inside);
    ++returned_;
    return result;
  }

  std::atomic<int64_t> now_{Nanoseconds{hours(2)}.count()};
  std::mutex mutex_;
  std::condition_variable changed_;
  int calls_ = 0;
  int released_ = 0;
  int returned_ = 0;
  bool let_go_ = false;
};

TEST(RefreshWaiter, EachPresentIsAnsweredByARefreshAfterItAsked) {
  auto fake = std::make_shared<FakeSystem>();
  fake->hold = true;
  fake->inside = milliseconds(15);  // blocks until the refresh, as a working display's does
  auto waiter = fake->MakeWaiter();
  for (int present = 1; present <= 3; ++present) {
    fake->Advance(microseconds(1700));  // the frame's drawing
    auto answer = std::async(std::launch::async, [&] { return AskAndWait(*waiter, kNoTimeout); });
    fake->WaitUntilCalled(present);
    EXPECT_EQ(answer.wait_for(Nanoseconds{0}), std::future_status::timeout)
        << "present " << present << " answered before the display refreshed";
    fake->Release();
    EXPECT_EQ(answer.get(), Outcome::Refreshed) << present;
  }
  EXPECT_TRUE(waiter->Trusted());
  EXPECT_EQ(fake->Calls(), 3);
  waiter.reset();
  fake->WaitUntilLetGo();
}

TEST(RefreshWaiter, TheSystemWaitIsJudgedByTheClockAndGivenUpForGood) {
  struct Case {
    const char* name;
    Nanoseconds frame;   // drawing between presents
    Nanoseconds inside;  // each system wait
    bool result;
    std::vector<Outcome> outcomes;
    int calls;
  };
  const auto times = [](int n, Outcome outcome) { return std::vector<Outcome>(n, outcome); };
  const Outcome R = Outcome::Refreshed;
  const Outcome U = Outcome::Untrusted;
  const std::vector<Case> cases = {
      {"blocks until each refresh", microseconds(1700), milliseconds(15), true, times(60, R), 60},
      // Wine's, and some drivers': the fourth return in quick succession condemns it.
      {"returns at once, frames of 1.2 ms",
       microseconds(1200),
       microseconds(20),
       true,
       {R, R, R, U, U, U},
       4},
      {"returns at once, frames slower than the display", milliseconds(20), microseconds(20), true,
       times(30, R), 30},
      {"blocked longer than the wait limit",
       milliseconds(1),
       kRefreshWaitLimit + milliseconds(1),
       true,
       {U, U},
       1},
      // A display asleep refuses; it is asked again at the next present, and never judged
      // quick for it.
      {"refused", microseconds(1200), microseconds(20), false, times(10, Outcome::Failed), 10},
  };
  for (const Case& c : cases) {
    auto fake = std::make_shared<FakeSystem>();
    fake->inside = c.inside;
    fake->result = c.result;
    auto waiter = fake->MakeWaiter();
    std::vector<Outcome> outcomes;
    for (size_t i = 0; i < c.outcomes.size(); ++i) {
      fake->Advance(c.frame);
      outcomes.push_back(AskAndWait(*waiter, kNoTimeout));
    }
    EXPECT_EQ(outcomes, c.outcomes) << c.name;
    EXPECT_EQ(fake->Calls(), c.calls) << c.name;
    EXPECT_EQ(waiter->Trusted(), c.outcomes.back() != U) << c.name;
    if (c.outcomes.back() == U) {
      // A waiter given up ends on its own, before its display is forgotten.
      fake->WaitUntilLetGo();
    }
    waiter.reset();
    fake->WaitUntilLetGo();
  }
}

TEST(RefreshWaiter, APresentGoesOnWhileTheSystemWaitIsStuck) {
  auto fake = std::make_shared<FakeSystem>();
  fake->hold = true;
  auto waiter = fake->MakeWaiter();
  EXPECT_EQ(AskAndWait(*waiter, kRefreshWaitLimit), Outcome::TimedOut);
  EXPECT_EQ(fake->Returned(), 0) << "answered before the system wait returned";
  EXPECT_FALSE(waiter->Trusted());
  // Later presents pace by the timer at once, without asking the stuck wait again.
  EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Untrusted);
  EXPECT_LE(fake->Calls(), 1);
  // When the system lets it go at last, the waiter ends, though its display is still there.
  fake->Release(2);
  fake->WaitUntilLetGo();
  EXPECT_LE(fake->Calls(), 1);
  EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Untrusted);
}

// The display went to sleep while a present waited: the wait timed out, and the system's wait
// was given up. After the pause, with the display awake, a restart asks the system again, on a
// new thread, while the old one is still stuck; the old one's return later answers nobody.
TEST(RefreshWaiter, AWaitThatTimedOutGetsAnotherChanceAfterAPause) {
  auto asleep = std::make_shared<FakeSystem>();
  asleep->hold = true;
  auto waiter = asleep->MakeWaiter();
  ASSERT_EQ(AskAndWait(*waiter, milliseconds(50)), Outcome::TimedOut);

  auto awake = std::make_shared<FakeSystem>();
  awake->inside = milliseconds(15);
  EXPECT_TRUE(waiter->Restart(awake->SystemWait(), awake->Clock()));
  EXPECT_TRUE(waiter->Trusted());
  for (int present = 1; present <= 3; ++present) {
    awake->Advance(k60Hz - milliseconds(15));
    EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Refreshed) << present;
  }
  EXPECT_EQ(awake->Calls(), 3);

  asleep->Release();
  asleep->WaitUntilLetGo();
  awake->Advance(k60Hz - milliseconds(15));
  EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Refreshed);
  EXPECT_EQ(awake->Calls(), 4);
  waiter.reset();
  awake->WaitUntilLetGo();
}

// A restart changes nothing for a wait still in use, and gives no second chance to one judged to
// return at once: the new system wait is never called.
TEST(RefreshWaiter, ARestartLeavesAWorkingOrAQuickWaitAsItIs) {
  auto working = std::make_shared<FakeSystem>();
  working->inside = milliseconds(15);
  auto waiter = working->MakeWaiter();
  auto unused = std::make_shared<FakeSystem>();
  EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Refreshed);
  EXPECT_TRUE(waiter->Restart(unused->SystemWait(), unused->Clock()));
  working->Advance(k60Hz - milliseconds(15));
  EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Refreshed);
  EXPECT_EQ(working->Calls(), 2);

  auto quick = std::make_shared<FakeSystem>();
  quick->inside = microseconds(20);
  waiter = quick->MakeWaiter();
  while (AskAndWait(*waiter, kNoTimeout) != Outcome::Untrusted) quick->Advance(milliseconds(1));
  EXPECT_FALSE(waiter->Restart(unused->SystemWait(), unused->Clock()));
  EXPECT_EQ(AskAndWait(*waiter, kNoTimeout), Outcome::Untrusted);
  EXPECT_EQ(unused->Calls(), 0);
  waiter.reset();
  unused->WaitUntilLetGo();
}

TEST(RefreshWaiter, TeardownLeavesAStuckWaiterToEndOnItsOwn) {
  auto fake = std::make_shared<FakeSystem>();
  fake->hold = true;
  auto waiter = fake->MakeWaiter();
  // Long enough that the waiter is almost surely in the system call by then; the checks
  // hold either way.
  EXPECT_EQ(AskAndWait(*waiter, milliseconds(200)), Outcome::TimedOut);
  const bool in_call = fake->Calls() == 1;
  waiter.reset();
  if (in_call) {
    EXPECT_EQ(fake->Returned(), 0);
    EXPECT_FALSE(fake->LetGo()) << "what the stuck waiter uses went before it";
  }
  fake->Release();
  // The waiter returns into what it owns, and frees it.
  fake->WaitUntilLetGo();
  EXPECT_LE(fake->Calls(), 1);
}

}  // namespace
}  // namespace velmora::present

// The loop's one wait against simulated monitors, each refreshing by its own clock (rate, phase,
// a rate off the one it reports) and waited for as its system allows: its own wait for the
// vertical blank, the compositor's one wait for all, a timer, or a wait that fails, sticks or
// returns at once. The real pass (FramePass) runs on a simulated clock and presents through the
// simulation; each clock must present at its monitor's rate, once a refresh, with nobody held.
#include "present/frame_schedule.h"

#include <gtest/gtest.h>

#include "present/periodic_deadline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::present {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

// How a monitor's refresh is waited for.
enum class Wait {
  VerticalBlank,  // its own system wait, which returns at its next refresh
  Composition,    // the compositor's one wait, at the first composed monitor's refresh
  Timer,          // none: the timer at the reported rate
  Refused,        // its own, which refuses every asking at once
  Stuck,          // its own, which works a few refreshes and then never returns
  Quick,          // its own, which returns at once
};

struct Monitor {
  double hertz;       // how often it really refreshes
  int32_t reported;   // the rate its device reports
  Nanoseconds phase;  // its first refresh
  Wait wait;
};

constexpr Nanoseconds kDrawTime = microseconds(400);  // a clock's frame
constexpr Nanoseconds kWakeTime = microseconds(30);   // a waiter woken after its refresh
constexpr int kStuckAfter = 5;                        // refreshes a stuck wait works for
constexpr Nanoseconds kRun = seconds(4);
constexpr Nanoseconds kSettled = seconds(1);  // the rates are counted from here

class World;

// A monitor's refresh clock.
struct Display {
  double period_ns;
  Nanoseconds phase;

  int64_t Index(Nanoseconds t) const {
    return static_cast<int64_t>(std::floor((t - phase).count() / period_ns));
  }
  Nanoseconds NextAfter(Nanoseconds t) const {
    return phase + Nanoseconds{static_cast<int64_t>(std::ceil((Index(t) + 1) * period_ns))};
  }
};

// A system wait on the simulated clock, judged as the waiter's thread judges it.
class SimulatedSource final : public RefreshSource {
 public:
  SimulatedSource(World& world, Display display, Wait wait, Nanoseconds period)
      : world_(world), display_(display), wait_(wait), judge_(period) {}

  void Ask() override;
  std::optional<RefreshOutcome> Answer() override;
  void GiveUp() override { given_up_ = true; }
  bool Restart() override { return false; }

  // When the asking is answered, if ever; nothing when none is asked.
  std::optional<Nanoseconds> AnswerAt() const { return asked_ ? answer_at_ : std::nullopt; }
  int askings = 0;

 private:
  World& world_;
  Display display_;
  Wait wait_;
  BlockingWaitJudge judge_;
  bool asked_ = false;
  bool given_up_ = false;
  Nanoseconds asked_at_{0};
  std::optional<Nanoseconds> answer_at_;
};

// The simulated machine: the clock, the monitors' sources, and the loop's wait.
class World final : public FrameLoopSystem {
 public:
  Nanoseconds now{milliseconds(3)};
  std::vector<std::shared_ptr<SimulatedSource>> sources;
  int passes = 0;

  Nanoseconds Now() override { return now; }
  bool Wait(std::optional<Nanoseconds> until) override {
    ++passes;
    Nanoseconds wake = until.value_or(Nanoseconds::max());
    for (const auto& source : sources)
      if (const auto at = source->AnswerAt()) wake = std::min(wake, *at);
    // Nothing can end the wait: the test's own limit, as a message would.
    if (wake == Nanoseconds::max()) wake = now + seconds(1);
    now = std::max(now, wake);
    return false;
  }
};

void SimulatedSource::Ask() {
  asked_ = true;
  ++askings;
  asked_at_ = world_.now;
  switch (wait_) {
    case Wait::VerticalBlank:
    case Wait::Composition:
      answer_at_ = display_.NextAfter(asked_at_) + kWakeTime;
      break;
    case Wait::Stuck:
      answer_at_ = askings <= kStuckAfter ? std::optional(display_.NextAfter(asked_at_) + kWakeTime)
                                          : std::nullopt;
      break;
    case Wait::Refused:
    case Wait::Quick:
      answer_at_ = asked_at_ + microseconds(20);
      break;
    case Wait::Timer:
      answer_at_.reset();
      break;
  }
}

std::optional<RefreshOutcome> SimulatedSource::Answer() {
  if (given_up_ || !judge_.Trusted()) return RefreshOutcome::Untrusted;
  if (!asked_ || !answer_at_ || *answer_at_ > world_.now) return std::nullopt;
  asked_ = false;
  if (wait_ == Wait::Refused) return RefreshOutcome::Failed;
  judge_.Record(asked_at_, *answer_at_);
  return judge_.Trusted() ? RefreshOutcome::Refreshed : RefreshOutcome::Untrusted;
}

struct Case {
  std::string name;
  std::vector<Monitor> monitors;
  // When set, the loop's passes a second at most: clocks that wait for the same thing wake it
  // together.
  std::optional<double> passes_a_second = std::nullopt;
};

constexpr Nanoseconds kHalf = microseconds(8333);

const std::vector<Case>& Cases() {
  using W = Wait;
  static const std::vector<Case> cases = {
      {"60 + 60 in phase",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank}, {60, 60, Nanoseconds{0}, W::VerticalBlank}}},
      {"60 + 60 half a refresh apart",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank}, {60, 60, kHalf, W::VerticalBlank}}},
      {"60 + 60 almost a refresh apart",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank},
        {60, 60, microseconds(16500), W::VerticalBlank}}},
      // Their phases cross twice in the run.
      {"60 + 60 drifting",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank}, {60.6, 60, kHalf, W::VerticalBlank}}},
      {"144 + 60",
       {{144, 144, Nanoseconds{0}, W::VerticalBlank},
        {60, 60, microseconds(1234), W::VerticalBlank}}},
      {"75 + 60",
       {{75, 75, Nanoseconds{0}, W::VerticalBlank},
        {60, 60, microseconds(5000), W::VerticalBlank}}},
      // The system reports 59.94 Hz as 59.
      {"59.94 + 60",
       {{59.94, 59, Nanoseconds{0}, W::VerticalBlank},
        {60, 60, microseconds(700), W::VerticalBlank}}},
      {"three monitors",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank},
        {144, 144, microseconds(2000), W::VerticalBlank},
        {75, 75, microseconds(9000), W::VerticalBlank}}},
      {"the compositor's one wait for two",
       {{60, 60, Nanoseconds{0}, W::Composition}, {60, 60, kHalf, W::Composition}}},
      {"the compositor's one wait for three",
       {{60, 60, Nanoseconds{0}, W::Composition},
        {60, 60, kHalf, W::Composition},
        {60, 60, microseconds(3000), W::Composition}},
       61},
      // Wine's: every wait returns at once, and the timers of one rate wake the loop together.
      {"timers only, three at 60",
       {{60, 60, Nanoseconds{0}, W::Timer}, {60, 60, kHalf, W::Timer}, {60, 60, kHalf, W::Quick}},
       61},
      {"timers only, 144 + 60", {{144, 144, Nanoseconds{0}, W::Timer}, {60, 60, kHalf, W::Timer}}},
      {"one wait refused",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank}, {75, 75, kHalf, W::Refused}}},
      {"one wait stuck", {{144, 144, Nanoseconds{0}, W::VerticalBlank}, {60, 60, kHalf, W::Stuck}}},
      {"one wait returns at once",
       {{60, 60, Nanoseconds{0}, W::VerticalBlank}, {60, 60, kHalf, W::Quick}}},
      // Rates no display has, bounded as RefreshPeriod bounds them; with a working wait the
      // display's own rate paces whatever it reports.
      {"reports 0 Hz and 1 Hz", {{60, 0, Nanoseconds{0}, W::Timer}, {75, 1, kHalf, W::Timer}}},
      {"reports 1000 Hz",
       {{60, 1000, Nanoseconds{0}, W::Timer}, {60, 60, kHalf, W::VerticalBlank}}},
      {"reports 0, 1 and 1000 Hz with working waits",
       {{60, 0, Nanoseconds{0}, W::VerticalBlank},
        {75, 1, kHalf, W::VerticalBlank},
        {144, 1000, microseconds(1000), W::VerticalBlank}}},
      {"every wait bad",
       {{60, 60, Nanoseconds{0}, W::Stuck},
        {60, 60, kHalf, W::Quick},
        {75, 75, Nanoseconds{0}, W::Refused}}},
  };
  return cases;
}

// The rate a clock must show: its display's where a wait paces it (the compositor's: the first
// composed monitor's), else its timer's at the rate reported.
double ExpectedHertz(const Case& c, size_t index) {
  const Monitor& monitor = c.monitors[index];
  switch (monitor.wait) {
    case Wait::VerticalBlank:
      return monitor.hertz;
    case Wait::Composition:
      for (const Monitor& first : c.monitors)
        if (first.wait == Wait::Composition) return first.hertz;
      return monitor.hertz;
    default:
      return 1e9 / static_cast<double>(RefreshPeriod(monitor.reported).count());
  }
}

struct Presents {
  std::vector<Nanoseconds> at;
  std::vector<int64_t> refresh;  // the index of its pacing display's refresh at each
};

TEST(FrameSchedule, EachClockAtItsOwnMonitorsRateWithOneWait) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    World world;
    FrameSchedule schedule;
    std::vector<Display> displays;
    std::vector<Display> pacing;  // the refreshes each clock is paced by
    std::shared_ptr<SimulatedSource> compositor;
    std::vector<int> keys(c.monitors.size());
    for (size_t i = 0; i < c.monitors.size(); ++i) {
      const Monitor& monitor = c.monitors[i];
      displays.push_back({1e9 / monitor.hertz, monitor.phase});
      const Nanoseconds period = RefreshPeriod(monitor.reported);
      std::shared_ptr<SimulatedSource> source;
      if (monitor.wait == Wait::Composition) {
        if (!compositor) {
          compositor =
              std::make_shared<SimulatedSource>(world, displays.back(), monitor.wait, period);
          world.sources.push_back(compositor);
        }
        source = compositor;
      } else if (monitor.wait != Wait::Timer) {
        source = std::make_shared<SimulatedSource>(world, displays.back(), monitor.wait, period);
        world.sources.push_back(source);
      }
      pacing.push_back(displays.back());
      schedule.Add(&keys[i], period, source);
    }
    // The compositor's refreshes are its first monitor's.
    for (size_t i = 0; i < c.monitors.size(); ++i)
      if (c.monitors[i].wait == Wait::Composition)
        for (size_t first = 0; first < c.monitors.size(); ++first)
          if (c.monitors[first].wait == Wait::Composition) {
            pacing[i] = displays[first];
            break;
          }

    std::vector<Presents> presents(c.monitors.size());
    while (world.now < kRun) {
      FramePass(schedule, world, [&] {
        for (size_t i = 0; i < keys.size(); ++i) {
          if (!schedule.Due(&keys[i])) continue;
          world.now += kDrawTime;
          presents[i].at.push_back(world.now);
          presents[i].refresh.push_back(pacing[i].Index(world.now));
        }
      });
    }

    double expected_total = 0;
    for (size_t i = 0; i < c.monitors.size(); ++i) {
      SCOPED_TRACE("monitor " + std::to_string(i + 1));
      const double expected = ExpectedHertz(c, i);
      expected_total += expected;
      const Presents& p = presents[i];
      const auto counted = std::count_if(p.at.begin(), p.at.end(),
                                         [](Nanoseconds t) { return t >= kSettled && t < kRun; });
      const double rate =
          static_cast<double>(counted) / std::chrono::duration<double>(kRun - kSettled).count();
      EXPECT_NEAR(rate, expected, expected * 0.05);
      // Once a refresh: a source's refreshes are never presented twice, nor a timer's periods.
      const bool by_source =
          c.monitors[i].wait == Wait::VerticalBlank || c.monitors[i].wait == Wait::Composition;
      for (size_t k = 1; k < p.at.size(); ++k) {
        if (p.at[k] < kSettled) continue;
        if (by_source) {
          EXPECT_NE(p.refresh[k], p.refresh[k - 1])
              << "presented twice for one refresh at " << p.at[k].count();
        } else {
          EXPECT_GE(p.at[k] - p.at[k - 1], RefreshPeriod(c.monitors[i].reported) / 2)
              << "two presents in one period at " << p.at[k].count();
        }
      }
      // Nobody held: no gap longer than a refresh and a half from the start, but where its own
      // wait stuck (held once, then the timer).
      Nanoseconds longest{0};
      for (size_t k = 1; k < p.at.size(); ++k) longest = std::max(longest, p.at[k] - p.at[k - 1]);
      const Nanoseconds limit =
          c.monitors[i].wait == Wait::Stuck
              ? kRefreshWaitLimit + milliseconds(20)
              : Nanoseconds{static_cast<int64_t>(1.5e9 / expected)} + milliseconds(2);
      EXPECT_LE(longest, limit);
    }
    // No spin: a pass a refresh of each clock at most, and a few more for the answers.
    EXPECT_LE(world.passes, static_cast<int>(expected_total * 4 * 1.5) + 50);
    if (c.passes_a_second) {
      EXPECT_LE(world.passes, *c.passes_a_second * 4 + 10);
    }
    if (compositor) {
      // The compositor's wait once a refresh for all its clocks.
      EXPECT_NEAR(compositor->askings, ExpectedHertz(c, 0) * 4, ExpectedHertz(c, 0) * 4 * 0.05);
    }
  }
}

// A loop timer (the target's jumps) served by the same wait: with clocks paced, it is looked at in
// each pass and wakes no wait of its own, so the loop passes as often as without it; with no
// frames it alone ends the wait. Either way it comes due every period, once however often it came
// due, at most one pass late.
TEST(FrameSchedule, ALoopTimerWakesNoWaitOfItsOwn) {
  const struct {
    std::string name;
    std::vector<Monitor> monitors;  // none: no frames run
    int64_t period_ms;
  } cases[] = {
      {"Wine's timers at 60, 200 ms",
       {{60, 60, Nanoseconds{0}, Wait::Timer}, {60, 60, kHalf, Wait::Quick}},
       200},
      {"vertical blanks at 60 and 75, 200 ms",
       {{60, 60, Nanoseconds{0}, Wait::VerticalBlank}, {75, 75, kHalf, Wait::VerticalBlank}},
       200},
      {"timers at 60, 10 ms: once a frame", {{60, 60, Nanoseconds{0}, Wait::Timer}}, 10},
      {"timers at 60, 9999 ms", {{60, 60, Nanoseconds{0}, Wait::Timer}}, 9999},
      {"no frames, 200 ms", {}, 200},
      {"no frames, 10 ms", {}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Nanoseconds period = milliseconds(c.period_ms);
    const auto run = [&](bool with_timer, std::vector<Nanoseconds>& takes) {
      World world;
      FrameSchedule schedule;
      std::vector<int> keys(c.monitors.size());
      for (size_t i = 0; i < c.monitors.size(); ++i) {
        const Monitor& monitor = c.monitors[i];
        const Nanoseconds refresh = RefreshPeriod(monitor.reported);
        std::shared_ptr<SimulatedSource> source;
        if (monitor.wait != Wait::Timer) {
          source = std::make_shared<SimulatedSource>(
              world, Display{1e9 / monitor.hertz, monitor.phase}, monitor.wait, refresh);
          world.sources.push_back(source);
        }
        schedule.Add(&keys[i], refresh, source);
      }
      PeriodicDeadline timer;
      timer.Start(period, world.now);
      while (world.now < kRun) {
        LoopDeadlines deadlines;
        if (with_timer) {
          deadlines.next = timer.Next(world.now);
          deadlines.take = [&](Nanoseconds now) {
            if (timer.Take(now)) takes.push_back(now);
          };
        }
        const auto frame = [&] { world.now += kDrawTime; };
        if (keys.empty()) {
          DeadlinePass(world, deadlines);
        } else {
          FramePass(schedule, world, frame, deadlines);
        }
      }
      return world.passes;
    };
    std::vector<Nanoseconds> takes, none;
    const int passes = run(true, takes);
    const Nanoseconds start = milliseconds(3);  // the simulated clock's start
    if (!c.monitors.empty()) {
      EXPECT_EQ(passes, run(false, none)) << "a pass more for the timer";
    } else {
      EXPECT_LE(passes, static_cast<int>(takes.size()) + 1) << "passes for nothing";
    }
    // Every take goes with a deadline passed since the take before it, and comes at most a pass
    // (a refresh, or the frames' longest wait) after the first of them.
    const Nanoseconds late = c.monitors.empty() ? Nanoseconds{0} : kRefreshWaitLimit;
    Nanoseconds previous = start;
    for (const Nanoseconds at : takes) {
      const int64_t passed = (at - start) / period;
      EXPECT_GT(start + passed * period, previous)
          << "taken twice for one deadline at " << at.count();
      const Nanoseconds first_since = start + ((previous - start) / period + 1) * period;
      EXPECT_LE(at - first_since, late) << "late at " << at.count();
      previous = at;
    }
    // The last pass may end a little past the run.
    const int64_t deadlines = (kRun - start) / period;
    if (period >= milliseconds(17)) {
      EXPECT_GE(static_cast<int64_t>(takes.size()), deadlines - 1);
      EXPECT_LE(static_cast<int64_t>(takes.size()), deadlines + 1);
    } else {
      // More often than frames: once a frame.
      EXPECT_GE(static_cast<int64_t>(takes.size()),
                c.monitors.empty() ? deadlines - 1 : static_cast<int64_t>(kRun / seconds(1)) * 55);
    }
  }
}

}  // namespace
}  // namespace velmora::present

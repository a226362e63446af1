// Pacing of windowed and full-screen presents: refresh periods from what displays and display
// modes report, counter readings, the grid of deadlines under late timers, slow frames and
// jumping clocks, and the verdict on a system wait for the vertical blank.
#include "present/present_pacing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace velmora::present {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr Nanoseconds k60Hz{16'666'666};
// One refresh at 24000/1001 Hz.
constexpr Nanoseconds kFilmRefresh{41'708'333};

TEST(PresentPacing, RefreshPeriodFromTheReportedRate) {
  struct Case {
    int32_t hertz;
    Nanoseconds period;
  };
  const std::vector<Case> cases = {
      {60, k60Hz},
      {0, k60Hz},  // "the hardware's default": unknown
      {1, k60Hz},
      {-75, k60Hz},
      {75, Nanoseconds{13'333'333}},
      {144, Nanoseconds{6'944'444}},
      {24, Nanoseconds{41'666'666}},
      {23, kLongestRefreshPeriod},  // a film mode of 23.976 Hz, as the system reports it
      {2, kLongestRefreshPeriod},   // never a longer wait than one frame at 23 Hz
      {1000, kShortestRefreshPeriod},
      {2'000'000'000, kShortestRefreshPeriod},
  };
  for (const Case& c : cases) EXPECT_EQ(RefreshPeriod(c.hertz), c.period) << c.hertz << " Hz";
}

// After a change of display mode the system may still report the desktop's rate for a while.
TEST(PresentPacing, AFullScreenModeIsPacedAtItsOwnRate) {
  struct Case {
    int32_t mode_hertz;
    int32_t display_hertz;
    Nanoseconds period;
  };
  const std::vector<Case> cases = {
      {60, 60, k60Hz},
      {75, 60, Nanoseconds{13'333'333}},  // the mode's rate, not the desktop's
      {60, 144, k60Hz},
      {0, 75, Nanoseconds{13'333'333}},  // the mode gives none: the display's
      {1, 75, Nanoseconds{13'333'333}},
      {0, 0, k60Hz},  // neither does
      {1, 1, k60Hz},
      {0, 1000, kShortestRefreshPeriod},
      {2, 0, kLongestRefreshPeriod},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModeRefreshPeriod(c.mode_hertz, c.display_hertz), c.period)
        << c.mode_hertz << " Hz mode on a " << c.display_hertz << " Hz display";
}

TEST(PresentPacing, CounterReadingsInNanosecondsExactlyForAnyReading) {
  struct Case {
    int64_t ticks;
    int64_t frequency;
    int64_t nanoseconds;
  };
  const std::vector<Case> cases = {
      {0, 10'000'000, 0},
      {10'000'001, 10'000'000, 1'000'000'100},
      // A 10 MHz counter after 29 years: ticks x 10^9 would overflow 64 bits.
      {9'200'000'000'000'000, 10'000'000, 920'000'000'000'000'000},
      // A 3 GHz counter (one that counts processor cycles) a day after start.
      {259'200'000'000'123, 3'000'000'000, 86'400'000'000'041},
      {3'579'545, 3'579'545, 1'000'000'000},
      {5, 0, 0},
      {5, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CounterToNanoseconds(c.ticks, c.frequency).count(), c.nanoseconds)
        << c.ticks << " at " << c.frequency;
  }
  // A counter faster than 9.2 GHz loses less than a nanosecond.
  const Nanoseconds fast = CounterToNanoseconds(20'000'000'000'000'000 + 7, 20'000'000'000);
  EXPECT_NEAR(static_cast<double>(fast.count()), 1'000'000'000'000'000.35, 1.0);
}

// The program as the pacer sees it: each frame draws for `draw`, asks how long to wait, and
// its wait ends `late` after that (timers wake late, never early). Gives the present times.
struct Loop {
  Nanoseconds now{hours(5)};
  std::vector<Nanoseconds> presents;
  std::vector<Nanoseconds> waits;

  void Frames(
      DeadlineGrid& pacer, int count, Nanoseconds draw,
      const std::function<Nanoseconds(int)>& late = [](int) { return Nanoseconds{0}; }) {
    for (int i = 0; i < count; ++i) {
      now += draw;
      const Nanoseconds wait = pacer.WaitBeforePresent(now);
      waits.push_back(wait);
      if (wait > Nanoseconds{0}) now += wait + late(i);
      presents.push_back(now);
    }
  }
  // Presents per second over the presents from `first` on.
  double Rate(size_t first = 1) const {
    const auto span = presents.back() - presents[first - 1];
    return static_cast<double>(presents.size() - first) * 1e9 / static_cast<double>(span.count());
  }
};

TEST(PresentPacing, PresentsOneRefreshApartWhileFramesAreQuick) {
  DeadlineGrid pacer(k60Hz);
  Loop loop;
  loop.Frames(pacer, 1, microseconds(1200));
  EXPECT_EQ(loop.waits[0], Nanoseconds{0}) << "the first present goes at once";
  loop.Frames(pacer, 120, microseconds(1200));
  for (size_t i = 1; i < loop.presents.size(); ++i)
    EXPECT_EQ(loop.presents[i] - loop.presents[i - 1], k60Hz) << i;
}

TEST(PresentPacing, TimersThatWakeLateKeepTheRateOnAverage) {
  // A plain timer of an older system wakes on its 15.6 ms tick; a loaded machine wakes later
  // still, now and then by most of a period.
  struct Case {
    const char* name;
    std::function<Nanoseconds(int)> late;
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int64_t> jitter(0, 14'000'000);
  const std::vector<Case> cases = {
      {"coarse tick", [](int i) { return Nanoseconds{(int64_t{i} * 7'919'000) % 15'600'000}; }},
      {"random, up to 14 ms", [&](int) { return Nanoseconds{jitter(random)}; }},
      {"always 16 ms", [](int) { return milliseconds(16); }},
  };
  for (const Case& c : cases) {
    DeadlineGrid pacer(k60Hz);
    Loop loop;
    loop.Frames(pacer, 600, microseconds(900), c.late);
    EXPECT_NEAR(loop.Rate(), 60.0, 0.6) << c.name;
    for (const Nanoseconds wait : loop.waits) {
      EXPECT_GE(wait, Nanoseconds{0}) << c.name;
      EXPECT_LE(wait, k60Hz) << c.name;
    }
  }
}

TEST(PresentPacing, ASlowFrameOrAJumpForwardsStartsANewGridWithoutCatchingUp) {
  for (const Nanoseconds gap : {Nanoseconds{milliseconds(50)}, Nanoseconds{hours(9)}}) {
    DeadlineGrid pacer(k60Hz);
    Loop loop;
    loop.Frames(pacer, 10, milliseconds(1));
    loop.now += gap;  // a frame that took long, or a machine that slept
    loop.Frames(pacer, 1, milliseconds(1));
    EXPECT_EQ(loop.waits.back(), Nanoseconds{0});
    const Nanoseconds restart = loop.presents.back();
    loop.Frames(pacer, 5, milliseconds(1));
    // The frames after it are one period apart from it: no burst to make up for the gap.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(loop.presents[10 + i] - restart, k60Hz * i) << i;
  }
}

TEST(PresentPacing, AClockThatJumpsBackwardsNeverHoldsAPresentLongerThanAPeriod) {
  DeadlineGrid pacer(k60Hz);
  Loop loop;
  loop.Frames(pacer, 10, milliseconds(1));
  loop.now -= hours(3);
  loop.Frames(pacer, 1, milliseconds(1));
  EXPECT_EQ(loop.waits.back(), k60Hz);
  loop.Frames(pacer, 5, milliseconds(1));
  for (size_t i = 12; i < loop.presents.size(); ++i)
    EXPECT_EQ(loop.presents[i] - loop.presents[i - 1], k60Hz) << i;
}

TEST(PresentPacing, AnyClockReadingsGiveWaitsWithinOnePeriod) {
  // Readings that jump both ways, repeat and crawl: the wait stays within [0, one period] of the
  // longest allowed period, so no present waits longer than a frame at 23 Hz.
  std::mt19937_64 random(11);
  std::uniform_int_distribution<int64_t> step(-60'000'000, 90'000'000);
  for (const Nanoseconds period : {RefreshPeriod(0), RefreshPeriod(23), RefreshPeriod(240)}) {
    DeadlineGrid pacer(period);
    Nanoseconds now{0};
    for (int i = 0; i < 20'000; ++i) {
      now += Nanoseconds{i % 97 == 0 ? step(random) * 1'000'000 : step(random)};
      const Nanoseconds wait = pacer.WaitBeforePresent(now);
      ASSERT_GE(wait, Nanoseconds{0}) << i;
      ASSERT_LE(wait, period) << i;
      ASSERT_LE(wait, kLongestRefreshPeriod) << i;
    }
  }
  // A period asked beyond the limits is held within them.
  EXPECT_EQ(DeadlineGrid(hours(1)).Period(), kLongestRefreshPeriod);
  EXPECT_EQ(DeadlineGrid(Nanoseconds{0}).Period(), kShortestRefreshPeriod);
}

TEST(PresentPacing, RestartPresentsAtOnce) {
  DeadlineGrid pacer(k60Hz);
  Loop loop;
  loop.Frames(pacer, 3, milliseconds(1));
  pacer.Restart();
  loop.Frames(pacer, 1, milliseconds(1));
  EXPECT_EQ(loop.waits.back(), Nanoseconds{0});
}

// Waits of the system as a judge sees them: each one `between` after the last ended, taking
// `inside` of that.
struct Wait {
  Nanoseconds between;
  Nanoseconds inside;
};

TEST(PresentPacing, JudgeCondemnsAWaitThatReturnsAtOnceOrBlocksTooLong) {
  const Nanoseconds at_once{microseconds(20)};
  struct Case {
    const char* name;
    Nanoseconds period;
    std::vector<Wait> waits;
    bool trusted;
  };
  const std::vector<Case> cases = {
      {"blocks until each refresh", k60Hz, std::vector<Wait>(50, {k60Hz, milliseconds(15)}), true},
      {"a refresh missed now and then",
       k60Hz,
       {{k60Hz, milliseconds(15)}, {k60Hz * 2, milliseconds(15)}, {k60Hz, milliseconds(3)}},
       true},
      {"a 144 Hz display that says so", RefreshPeriod(144),
       std::vector<Wait>(50, {RefreshPeriod(144), milliseconds(5)}), true},
      {"returns at once, frames of 1.2 ms", k60Hz,
       std::vector<Wait>(4, {microseconds(1200), at_once}), false},
      {"two quick returns, then a refresh, then two quick",
       k60Hz,
       {{k60Hz, at_once},
        {milliseconds(1), at_once},
        {milliseconds(1), at_once},
        {k60Hz, milliseconds(15)},
        {milliseconds(1), at_once},
        {milliseconds(1), at_once}},
       true},
      {"returns at once, frames of 10 ms: faster than the display still", k60Hz,
       std::vector<Wait>(4, {milliseconds(10), at_once}), false},
      {"returns at once but frames are slower than the display", k60Hz,
       std::vector<Wait>(20, {milliseconds(20), at_once}), true},
      // A present that comes just after a blank waits a whole refresh, and the program wakes a
      // little after it: at 23.976 Hz, longer than a frame at 24 Hz.
      {"a 23.976 Hz film mode, each wait a whole refresh and a late wake", RefreshPeriod(23),
       std::vector<Wait>(50, {kFilmRefresh, kFilmRefresh + milliseconds(4)}), true},
      {"blocked longer than the wait limit once",
       k60Hz,
       {{k60Hz, milliseconds(15)},
        {kRefreshWaitLimit + milliseconds(2), kRefreshWaitLimit + milliseconds(1)},
        {k60Hz, milliseconds(15)}},
       false},
  };
  for (const Case& c : cases) {
    BlockingWaitJudge judge(c.period);
    Nanoseconds end{hours(1)};
    for (const Wait& wait : c.waits) {
      end += wait.between;
      judge.Record(end - wait.inside, end);
    }
    EXPECT_EQ(judge.Trusted(), c.trusted) << c.name;
  }
}

TEST(PresentPacing, JudgeVerdictAgainstAWaitIsFinal) {
  BlockingWaitJudge judge(k60Hz);
  Nanoseconds end{0};
  for (int i = 0; i < BlockingWaitJudge::kQuickReturnsToCondemn + 1; ++i) {
    end += milliseconds(1);
    judge.Record(end, end);
  }
  ASSERT_FALSE(judge.Trusted());
  for (int i = 0; i < 100; ++i) {
    end += k60Hz;
    judge.Record(end - milliseconds(15), end);
  }
  EXPECT_FALSE(judge.Trusted());
}

// The loop's timeout alone where it wakes on time; the high-resolution timer beside it once it
// proves late, as a coarse system tick makes it, and for good.
TEST(PresentPacing, TimeoutJudgeCallsForTheTimerOnlyWhenTimeoutsWakeLate) {
  struct Case {
    const char* name;
    std::vector<Nanoseconds> lateness;  // of each wake after its deadline
    bool needs_timer;
  };
  const Nanoseconds tick{15'625'000};  // Windows' default tick
  const std::vector<Case> cases = {
      {"on time, a millisecond's grain", std::vector<Nanoseconds>(100, microseconds(1900)), false},
      {"late now and then, as on a loaded machine",
       {milliseconds(6), milliseconds(1), milliseconds(7), milliseconds(8), microseconds(500),
        milliseconds(9)},
       false},
      {"the system's coarse tick", {tick / 2, tick / 3, tick * 2 / 3}, true},
      {"late three times running, then on time for good",
       {milliseconds(5), milliseconds(5), milliseconds(5), microseconds(100), microseconds(100)},
       true},
  };
  for (const Case& c : cases) {
    TimeoutJudge judge;
    Nanoseconds until{hours(1)};
    for (const Nanoseconds late : c.lateness) {
      until += k60Hz;
      judge.Record(until, until + late);
    }
    EXPECT_EQ(judge.NeedsTimer(), c.needs_timer) << c.name;
  }
}

}  // namespace
}  // namespace velmora::present

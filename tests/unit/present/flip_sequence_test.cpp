// Full-screen frames against a simulated display on a simulated clock, as hardware does it: a
// flip completes only at the next vertical blank, and the back buffer is busy until then. The
// loop sleeps until each refresh; one frame a refresh, no look at the flip that is not preceded by
// a sleep, and a flip that never completes holds no frame longer than a bounded time.
#include "present/flip_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::present {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr Nanoseconds kDrawTime = milliseconds(2);
// How long after drawing a display that refuses flips right after drawing keeps refusing them.
constexpr Nanoseconds kBlitTime = milliseconds(1);

// How the loop's wait for the refresh goes on the display.
enum class WaitKind {
  Timer,          // a timer on the grid of the rate the mode reports
  VerticalBlank,  // the system's wait, which returns at the display's next vertical blank
};

struct DisplaySetup {
  int32_t actual_hertz = 60;  // how often the display really refreshes
  int32_t mode_hertz = 60;    // what its mode reports
  WaitKind wait = WaitKind::Timer;
  // Flips completed before the display stops completing any.
  std::optional<int> completed_flips_before_stall;
  // Flips complete as soon as they are asked, as under Wine.
  bool instant_flips = false;
  // A flip asked right after drawing is refused: the display is still busy with the frame's
  // blits.
  bool refused_after_drawing = false;
};

constexpr bool kInstantFlips = true;
constexpr bool kRefusedAfterDrawing = true;

DisplaySetup MakeSetup(int32_t actual_hertz, int32_t mode_hertz, WaitKind wait,
                       bool instant_flips = false, bool refused_after_drawing = false) {
  DisplaySetup setup;
  setup.refused_after_drawing = refused_after_drawing;
  setup.actual_hertz = actual_hertz;
  setup.mode_hertz = mode_hertz;
  setup.wait = wait;
  setup.instant_flips = instant_flips;
  return setup;
}

// The display, the clock and what happened on them.
class SimulatedDisplay final : public FlipChain {
 public:
  explicit SimulatedDisplay(const DisplaySetup& setup)
      : setup_(setup),
        refresh_(Nanoseconds(seconds(1)) / setup.actual_hertz),
        grid_(ModeRefreshPeriod(setup.mode_hertz, 0)) {}

  // The loop's wait before each frame.
  void WaitForRefresh() {
    ++waits_;
    Nanoseconds sleep{0};
    if (setup_.wait == WaitKind::Timer) {
      sleep = grid_.WaitBeforePresent(now_);
    } else {
      sleep = NextBlankAfter(now_) - now_;
    }
    if (sleep > Nanoseconds{0}) {
      now_ += sleep;
      slept_since_poll_ = true;
    }
  }
  bool FlipDone() override {
    Settle();
    // A look at a pending flip that did not sleep first is a busy wait.
    if (last_poll_pending_ && !slept_since_poll_) ++polls_without_sleep_;
    slept_since_poll_ = false;
    last_poll_pending_ = pending_.has_value();
    ++polls_;
    return !pending_;
  }
  bool Flip() override {
    Settle();
    if (pending_) return false;
    if (setup_.refused_after_drawing && now_ - drawn_at_ < kBlitTime) return false;
    pending_ = Stalled() ? Nanoseconds::max() : setup_.instant_flips ? now_ : NextBlankAfter(now_);
    ++flips_asked_;
    Settle();
    return true;
  }
  // FlipChain
  Nanoseconds Now() override { return now_; }

  // Draws a frame on the back buffer. Drawing while a flip is pending is what DirectDraw's own
  // wait does: it spins until the flip completes.
  void Draw() {
    Settle();
    if (pending_) {
      const Nanoseconds until = std::min(*pending_, now_ + seconds(10));
      spun_ += until - now_;
      now_ = until;
      Settle();
    }
    now_ += kDrawTime;
    drawn_at_ = now_;
    ++frames_drawn_;
  }

  Nanoseconds now_{milliseconds(5)};  // out of step with the vertical blank
  int frames_drawn_ = 0;
  int flips_completed_ = 0;
  int flips_asked_ = 0;
  int waits_ = 0;
  int polls_ = 0;
  int polls_without_sleep_ = 0;
  Nanoseconds spun_{0};

 private:
  Nanoseconds NextBlankAfter(Nanoseconds t) const { return (t / refresh_ + 1) * refresh_; }
  bool Stalled() const {
    return setup_.completed_flips_before_stall &&
           flips_asked_ >= *setup_.completed_flips_before_stall;
  }
  void Settle() {
    if (pending_ && *pending_ <= now_) {
      pending_.reset();
      ++flips_completed_;
    }
  }

  DisplaySetup setup_;
  Nanoseconds refresh_;
  DeadlineGrid grid_;
  std::optional<Nanoseconds> pending_;  // when the flip asked completes
  Nanoseconds drawn_at_{-1'000'000'000};
  bool slept_since_poll_ = false;
  bool last_poll_pending_ = false;
};

struct FrameCounts {
  int dropped = 0;
  int stalled = 0;
  Nanoseconds longest_wait{0};  // before a frame draws or is dropped
  Nanoseconds first_stall{-1};  // on the simulated clock
};

// Runs frames as the loop does, each after its wait for the refresh, for `duration` of the
// simulated clock.
FrameCounts RunFrames(SimulatedDisplay& display, FlipSequence& sequence, Nanoseconds duration) {
  FrameCounts counts;
  const Nanoseconds end = display.now_ + duration;
  while (display.now_ < end) {
    const Nanoseconds start = display.now_;
    display.WaitForRefresh();
    const FlipSequence::Ready ready = sequence.BeforeDrawing(display);
    counts.longest_wait = std::max(counts.longest_wait, display.now_ - start);
    switch (ready) {
      case FlipSequence::Ready::Draw:
        display.Draw();
        sequence.Present(display);
        break;
      case FlipSequence::Ready::Dropped:
        ++counts.dropped;
        break;
      case FlipSequence::Ready::Stalled:
        if (!counts.stalled++) counts.first_stall = display.now_;
        // The display is made again: a new chain.
        sequence.Restart();
        break;
    }
  }
  return counts;
}

std::string Name(const DisplaySetup& setup) {
  return std::to_string(setup.actual_hertz) + " Hz display, mode says " +
         std::to_string(setup.mode_hertz) +
         (setup.wait == WaitKind::Timer ? ", timer" : ", vertical blank") +
         (setup.instant_flips ? ", instant flips" : "");
}

TEST(FlipSequence, OneFrameARefreshWithoutABusyWait) {
  struct Case {
    DisplaySetup setup;
    int frames_a_second;
  };
  const std::vector<Case> cases = {
      {MakeSetup(60, 60, WaitKind::Timer), 60},
      {MakeSetup(60, 60, WaitKind::VerticalBlank), 60},
      {MakeSetup(75, 75, WaitKind::VerticalBlank), 75},
      // Modes that report no rate, or a silly one: paced at 60 Hz, or by the flips themselves.
      {MakeSetup(60, 0, WaitKind::Timer), 60},
      {MakeSetup(60, 1, WaitKind::Timer), 60},
      {MakeSetup(75, 0, WaitKind::Timer), 60},
      {MakeSetup(60, 1000, WaitKind::Timer), 60},
      {MakeSetup(60, 1000, WaitKind::VerticalBlank), 60},
      // Flips that complete at once: the refresh wait alone paces the frames.
      {MakeSetup(60, 60, WaitKind::Timer, kInstantFlips), 60},
      {MakeSetup(60, 0, WaitKind::Timer, kInstantFlips), 60},
      {MakeSetup(75, 75, WaitKind::VerticalBlank, kInstantFlips), 75},
      // Flips refused right after drawing that complete at once once taken: each is
      // taken after the next refresh wait, before the next frame draws.
      {MakeSetup(60, 60, WaitKind::Timer, kInstantFlips, kRefusedAfterDrawing), 60},
      {MakeSetup(60, 0, WaitKind::Timer, kInstantFlips, kRefusedAfterDrawing), 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.setup));
    SimulatedDisplay display(c.setup);
    FlipSequence sequence;
    RunFrames(display, sequence, seconds(1));
    const int shown_before = display.flips_completed_;
    const FrameCounts counts = RunFrames(display, sequence, seconds(2));
    EXPECT_NEAR(display.flips_completed_ - shown_before, 2 * c.frames_a_second, 2);
    EXPECT_EQ(display.spun_, Nanoseconds{0}) << "drew on a busy back buffer";
    EXPECT_EQ(display.polls_without_sleep_, 0) << "looked at a pending flip without sleeping";
    EXPECT_EQ(counts.stalled, 0);
    EXPECT_LE(counts.longest_wait, kLongestRefreshPeriod);
  }
}

// The display stops completing flips: each frame looks once after its refresh and is dropped; a
// second after the flip was asked the display is failing. Whatever rate the mode reports.
TEST(FlipSequence, AFlipThatNeverCompletesIsBoundedThenGivenUp) {
  std::vector<DisplaySetup> setups = {
      MakeSetup(60, 60, WaitKind::Timer),         MakeSetup(60, 0, WaitKind::Timer),
      MakeSetup(60, 1, WaitKind::Timer),          MakeSetup(60, 1000, WaitKind::Timer),
      MakeSetup(60, 60, WaitKind::VerticalBlank), MakeSetup(1000, 1000, WaitKind::VerticalBlank),
  };
  for (DisplaySetup& setup : setups) {
    setup.completed_flips_before_stall = 10;
    SCOPED_TRACE(Name(setup));
    SimulatedDisplay display(setup);
    FlipSequence sequence;
    const FrameCounts counts = RunFrames(display, sequence, seconds(2));
    EXPECT_EQ(display.frames_drawn_, *setup.completed_flips_before_stall + 1);
    EXPECT_EQ(display.spun_, Nanoseconds{0});
    EXPECT_EQ(display.polls_without_sleep_, 0);
    EXPECT_GT(counts.dropped, 0);
    EXPECT_EQ(counts.stalled, 1) << "given up once in the two seconds";
    EXPECT_LE(counts.longest_wait, kLongestRefreshPeriod);
    // The last flip was asked when the last frame was drawn, one refresh or so after the start.
    const Nanoseconds asked = milliseconds(5) + setup.completed_flips_before_stall.value() *
                                                    (Nanoseconds(seconds(1)) / setup.actual_hertz);
    EXPECT_GE(counts.first_stall - asked, kStalledFlip - milliseconds(20));
    EXPECT_LE(counts.first_stall - asked, kStalledFlip + kLongestRefreshPeriod + milliseconds(20));
  }
}

// A flip the display cannot take yet is asked again only after the next refresh, before the next
// frame draws, at most kFlipAttempts times in all; the first goes as soon as the frame is drawn.
TEST(FlipSequence, ABusyFlipIsAskedAgainOnlyAfterTheNextRefresh) {
  struct Script final : FlipChain {
    bool FlipDone() override {
      steps += 'S';
      return true;
    }
    bool Flip() override {
      steps += 'F';
      return refused++ >= busy_flips;
    }
    Nanoseconds Now() override { return Nanoseconds{0}; }
    int busy_flips = 0;
    int refused = 0;
    std::string steps;
  };
  struct Case {
    int busy_flips;  // the display refuses this many flips before it accepts one
    // W: the loop's wait for the refresh, F: a flip asked, S: a look at the flip's status; "|"
    // parts the present and the refreshes after it.
    std::string steps;
    bool flipped_at_once;
  };
  const std::vector<Case> cases = {
      {0, "F|WS", true},
      {1, "F|WFS", false},
      {kFlipAttempts - 1, "F|WF|WFS", false},
      {kFlipAttempts, "F|WF|WFS", false},  // dropped after the third: the next frame draws over it
      {1000, "F|WF|WFS", false},
  };
  static_assert(kFlipAttempts == 3, "the steps above spell three attempts");
  for (const Case& c : cases) {
    Script script;
    script.busy_flips = c.busy_flips;
    FlipSequence sequence;
    EXPECT_EQ(sequence.Present(script), c.flipped_at_once) << c.busy_flips << " busy";
    FlipSequence::Ready ready = FlipSequence::Ready::Dropped;
    for (int refresh = 0; refresh < 5 && ready == FlipSequence::Ready::Dropped; ++refresh) {
      script.steps += "|W";
      ready = sequence.BeforeDrawing(script);
    }
    EXPECT_EQ(ready, FlipSequence::Ready::Draw) << c.busy_flips;
    EXPECT_EQ(script.steps, c.steps) << c.busy_flips << " busy";
  }
}

}  // namespace
}  // namespace velmora::present

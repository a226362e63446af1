// The frame timer's rate: events over windows of at least a second, rounded halves to even.
#include "clock/frame_rate.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::clock {
namespace {

TEST(FrameRate, ReadsZeroUntilTheFirstWindowEnds) {
  FrameRateCounter counter;
  counter.Start(5000);
  for (uint32_t t = 5000; t < 5999; t += 10) counter.Tick(t);
  EXPECT_EQ(counter.FramesPerSecond(), 0);
  counter.Tick(6000);
  EXPECT_EQ(counter.FramesPerSecond(), 101);
}

TEST(FrameRate, WindowOfAtLeastASecondScaledToPerSecond) {
  struct Case {
    uint32_t ticks;
    uint32_t window_ms;  // the last tick lands here
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {60, 1000, 60},  {3, 1500, 2},  // 2.0
      {5, 2000, 2},                   // 2.5: halves go to the even neighbour
      {7, 2000, 4},                   // 3.5
      {1, 4000, 0},                   // 0.25
      {121, 1999, 61},
  };
  for (const Case& c : cases) {
    FrameRateCounter counter;
    counter.Start(0);
    // All but the last tick fall early in the window, which only the last one closes.
    for (uint32_t i = 1; i < c.ticks; ++i) counter.Tick(i);
    counter.Tick(c.window_ms);
    EXPECT_EQ(counter.FramesPerSecond(), c.expected) << c.ticks << " in " << c.window_ms;
  }
}

TEST(FrameRate, KeepsTheLastRateAndSurvivesTheClockWrapping) {
  FrameRateCounter counter;
  const uint32_t start = 0xFFFFFF00u;  // 256 ms before the millisecond clock wraps
  counter.Start(start);
  for (uint32_t i = 1; i <= 50; ++i) counter.Tick(start + i * 20);
  EXPECT_EQ(counter.FramesPerSecond(), 50);
  // The next window is still open: the rate read meanwhile is the last one measured.
  counter.Tick(start + 1010);
  EXPECT_EQ(counter.FramesPerSecond(), 50);
  counter.Start(0);
  EXPECT_EQ(counter.FramesPerSecond(), 0);
}

// Frames stop for a while (the saver paused) and then go on: the gap is not a low rate, neither
// in the window that was open when frames stopped nor in the reading meanwhile.
TEST(FrameRate, ARestartAfterAGapKeepsTheLastRateUntilTheNewWindowEnds) {
  FrameRateCounter counter;
  counter.Start(0);
  for (uint32_t t = 20; t <= 1000; t += 20) counter.Tick(t);
  ASSERT_EQ(counter.FramesPerSecond(), 50);
  for (uint32_t t = 1020; t <= 1500; t += 20) counter.Tick(t);  // half a window, then nothing
  const uint32_t resumed = 601500;                              // ten minutes later
  counter.Restart(resumed);
  counter.Tick(resumed + 16);
  EXPECT_EQ(counter.FramesPerSecond(), 50) << "the open window did not take the gap in";
  for (uint32_t t = resumed + 32; t < resumed + 1000; t += 16) counter.Tick(t);
  EXPECT_EQ(counter.FramesPerSecond(), 50);
  counter.Tick(resumed + 1000);
  EXPECT_EQ(counter.FramesPerSecond(), 63) << "the new window measures the frames after it";
}

}  // namespace
}  // namespace velmora::clock

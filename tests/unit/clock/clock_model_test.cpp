// The clock's motion: its random targets, the smoothing of the centre and the follower chains.
#include "clock/clock_model.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velmora::clock {
namespace {

// Drives the clock model through resets, jumps and frames and compares its state with values
// worked out by hand. A jump draws a new target from the seeded generator; in each frame the
// centre moves part of the way to it, numeral point 1 follows the centre, each later numeral point
// follows the one before, and the hand points carry on from numeral point 12. FreshModel gives
// each run a known start and StepFrame keeps the order of the steps. The tolerance covers the
// rounding of decimal fractions in binary.
constexpr double kWorkedTolerance = 1e-6;

// The reset comes last because it places the points for the given size. It leaves the seed and the
// factors alone, so the values set above it are the ones the test starts with.
ClockModel FreshModel(int32_t amplitude, double lag, bool auto_lag, int32_t width, int32_t height) {
  ClockModel model;
  model.Smoothing = 0.97;
  model.Lag = lag;
  model.AutoLag = auto_lag;
  model.Amplitude = amplitude;
  model.RandomSeed = 0;
  model.ResetClockModel(width, height);
  return model;
}

// The order matters: the factors are settled before anything moves, and each point follows a
// predecessor already moved in this frame. Stepping the chain backwards would delay every link by
// a frame. The default rate of 0 leaves the factors unchanged.
void StepFrame(ClockModel& model, int32_t frames_per_second = 0) {
  model.AdjustSmoothing(frames_per_second);
  model.StepCentre();
  for (int i = 1; i <= 12; ++i) model.StepNumeralPoint(i);
  for (int i = 1; i <= 15; ++i) model.StepHandPoint(i);
}

// Gives 28 points: the centre, 12 numeral points and 15 hand points, in the order they follow each
// other.
std::vector<ChainPoint> AllPoints(const ClockModel& model) {
  std::vector<ChainPoint> points{{model.CentreX, model.CentreY}};
  for (int i = 1; i <= 12; ++i) points.push_back(model.NumeralPoint(i));
  for (int i = 1; i <= 15; ++i) points.push_back(model.HandPoint(i));
  return points;
}

TEST(ClockModel, ResetPutsEverythingOnTheMiddleWithTruncatedHalves) {
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{801, 601}}) {
    // Starting from a 1 x 1 area puts the points elsewhere first, so the second reset has to move
    // them. Both sizes give 400 and 300, since 801 / 2 and 601 / 2 drop the half.
    ClockModel model = FreshModel(50, 0.8, true, 1, 1);
    model.RandomSeed = 77;
    model.ResetClockModel(width, height);
    EXPECT_EQ(model.TargetX, 400);
    EXPECT_EQ(model.TargetY, 300);
    for (const ChainPoint& point : AllPoints(model)) {
      EXPECT_EQ(point.X, 400.0);
      EXPECT_EQ(point.Y, 300.0);
    }
    EXPECT_EQ(model.RandomSeed, 77u) << "a reset keeps the generator where it is";
    EXPECT_EQ(model.Smoothing, 0.97);
    EXPECT_EQ(model.Lag, 0.8);
  }
}

TEST(ClockModel, RandomBelowFollowsTheGeneratorFromAFreshSeed) {
  ClockModel model;
  std::vector<int32_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(model.RandomBelow(50));
  // From seed 0 the first step gives 1 and the second 134775814. The draws agree with seed * 50 /
  // 2^32 rounded down: 0 for the first, and 1 for the second, from about 1.57.
  EXPECT_EQ(draws, (std::vector<int32_t>{0, 1, 43, 10, 13, 33, 15, 8}));
}

TEST(ClockModel, RandomBelowStaysInRangeAndAdvancesForZero) {
  ClockModel model;
  for (int i = 0; i < 10000; ++i) {
    const int32_t value = model.RandomBelow(7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
  }
  const uint32_t before = model.RandomSeed;
  EXPECT_EQ(model.RandomBelow(0), 0);
  EXPECT_NE(model.RandomSeed, before);
  EXPECT_EQ(model.RandomSeed, before * 134775813u + 1u);
}

TEST(ClockModel, JumpTargetGivesTheSameSequenceOnEveryRun) {
  // Each jump uses four draws, two for each axis, and adds their difference to the middle. The
  // first eight draws below 50 are 0, 1, 43, 10, 13, 33, 15, 8, so the first target is 400 + 0 - 1
  // and 300 + 43 - 10, the second 400 + 13 - 33 and 300 + 15 - 8. Targets are measured from the
  // middle, not from the last target.
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {399, 333}, {380, 307}, {397, 281}, {361, 288}, {427, 322}};
  for (int run = 0; run < 2; ++run) {
    ClockModel model = FreshModel(50, 0.8, true, 800, 600);
    for (const auto& [x, y] : expected) {
      model.JumpTarget(800, 600);
      EXPECT_EQ(model.TargetX, x);
      EXPECT_EQ(model.TargetY, y);
    }
  }
}

TEST(ClockModel, AmplitudeZeroOrOneKeepsEverythingStillWhileTheSeedAdvances) {
  for (const int32_t amplitude : {0, 1}) {
    ClockModel model = FreshModel(amplitude, 0.8, true, 800, 600);
    uint32_t expected_seed = 0;
    for (int jump = 0; jump < 20; ++jump) {
      model.JumpTarget(800, 600);
      // A draw below 0 or 1 can only be 0, so the target stays on the middle, yet all four draws
      // still move the seed on.
      for (int draw = 0; draw < 4; ++draw) expected_seed = expected_seed * 134775813u + 1u;
      EXPECT_EQ(model.RandomSeed, expected_seed);
      EXPECT_EQ(model.TargetX, 400);
      EXPECT_EQ(model.TargetY, 300);
      StepFrame(model, 60);
    }
    for (const ChainPoint& point : AllPoints(model)) {
      EXPECT_EQ(point.X, 400.0);
      EXPECT_EQ(point.Y, 300.0);
    }
  }
}

TEST(ClockModel, NegativeAmplitudeWrapsWithoutOverflow) {
  ClockModel model = FreshModel(-1, 0.8, true, 800, 600);
  for (int jump = 0; jump < 1000; ++jump) model.JumpTarget(800, 600);
  // Only the seed is compared: 1000 jumps of four draws make 4000 steps, whatever the amplitude.
  EXPECT_EQ(model.RandomSeed, [] {
    uint32_t seed = 0;
    for (int draw = 0; draw < 4000; ++draw) seed = seed * 134775813u + 1u;
    return seed;
  }());
}

TEST(ClockModel, WorkedExampleOfTwoFrames) {
  ClockModel model = FreshModel(50, 0.8, true, 800, 600);
  model.JumpTarget(800, 600);
  ASSERT_EQ(model.TargetX, 399);
  ASSERT_EQ(model.TargetY, 333);

  StepFrame(model);
  // The centre keeps 0.97 of its place and takes 0.03 of the target: 400 * 0.97 + 399 * 0.03 =
  // 399.97.
  EXPECT_NEAR(model.CentreX, 399.97, kWorkedTolerance);
  EXPECT_NEAR(model.CentreY, 300.99, kWorkedTolerance);
  // With a lag of 0.8 the point takes 0.2 of the centre just moved: 400 * 0.8 + 399.97 * 0.2 =
  // 399.994. Each further link moves a fifth as far.
  EXPECT_NEAR(model.NumeralPoint(1).X, 399.994, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(1).Y, 300.198, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(2).X, 399.9988, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(2).Y, 300.0396, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(3).X, 399.99976, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(3).Y, 300.00792, kWorkedTolerance);

  StepFrame(model);
  EXPECT_NEAR(model.CentreX, 399.9409, kWorkedTolerance);
  EXPECT_NEAR(model.CentreY, 301.9503, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(1).X, 399.98338, kWorkedTolerance);
  EXPECT_NEAR(model.NumeralPoint(1).Y, 300.54846, kWorkedTolerance);
}

TEST(ClockModel, HandChainFollowsTheLastNumeralPoint) {
  ClockModel model = FreshModel(50, 0.5, false, 800, 600);
  // Numeral point 12 is moved by hand while the rest stay at (400, 300). Half the distance gives
  // (405, 310) for hand point 1, and half of that (402.5, 305) for hand point 2.
  model.NumeralPoint(12) = {410, 320};
  model.StepHandPoint(1);
  EXPECT_EQ(model.HandPoint(1).X, 405.0);
  EXPECT_EQ(model.HandPoint(1).Y, 310.0);
  model.StepHandPoint(2);
  EXPECT_EQ(model.HandPoint(2).X, 402.5);
  EXPECT_EQ(model.HandPoint(2).Y, 305.0);
}

// With no share of its old place kept, each point lands exactly on its predecessor within the same
// frame, so equality needs no tolerance.
TEST(ClockModel, ZeroLagMakesTheFaceFollowTheCentreRigidly) {
  ClockModel model = FreshModel(50, 0.0, false, 800, 600);
  model.JumpTarget(800, 600);
  for (int frame = 0; frame < 3; ++frame) {
    StepFrame(model);
    for (const ChainPoint& point : AllPoints(model)) {
      EXPECT_EQ(point.X, model.CentreX);
      EXPECT_EQ(point.Y, model.CentreY);
    }
  }
}

TEST(ClockModel, AdjustSmoothingByFrameRate) {
  struct Case {
    int32_t frames_per_second;
    bool auto_lag;
    double smoothing;
    double lag;
  };
  // From 60 to 108 the smoothing fits 0.85 + 0.0012 * rate: 60 gives 0.922. At 109 that would be
  // 0.9808, so it is held at 0.98. Automatic lag is the smoothing, after this cap, less 0.2;
  // otherwise the lag stays as set. A rate of 0 changes neither.
  const Case cases[] = {
      {0, true, 0.97, 0.8},           {60, false, 0.922, 0.8}, {60, true, 0.922, 0.722},
      {75, true, 0.94, 0.74},         {100, true, 0.97, 0.77}, {108, true, 0.9796, 0.7796},
      {109, true, 0.98, 0.78},        {500, true, 0.98, 0.78}, {500, false, 0.98, 0.8},
      {2147483647, true, 0.98, 0.78},
  };
  for (const Case& c : cases) {
    ClockModel model = FreshModel(50, 0.8, c.auto_lag, 800, 600);
    model.AdjustSmoothing(c.frames_per_second);
    EXPECT_NEAR(model.Smoothing, c.smoothing, 1e-12) << c.frames_per_second;
    EXPECT_NEAR(model.Lag, c.lag, 1e-12) << c.frames_per_second << " auto " << c.auto_lag;
  }
}

// The first argument is the place followed, the second the follower's own, and the factor is the
// share of its own that it keeps: 10 * 0.75 + 0 * 0.25 = 7.5.
TEST(ClockModel, FollowStepKeepsTheFactorsShare) {
  EXPECT_EQ(ClockModel::FollowStep(10, 0, 0), 10.0);
  EXPECT_EQ(ClockModel::FollowStep(10, 0, 1), 0.0);
  EXPECT_EQ(ClockModel::FollowStep(10, 0, 0.25), 7.5);
  EXPECT_EQ(ClockModel::FollowStep(-4, 4, 0.5), 0.0);
}

// Points are counted from 1, so 0 is refused as well as the number after each chain's end.
TEST(ClockModel, PointsOutsideTheChainsAreRefused) {
  ClockModel model;
  EXPECT_THROW(model.StepNumeralPoint(0), std::out_of_range);
  EXPECT_THROW(model.StepNumeralPoint(13), std::out_of_range);
  EXPECT_THROW(model.StepHandPoint(16), std::out_of_range);
}

}  // namespace
}  // namespace velmora::clock

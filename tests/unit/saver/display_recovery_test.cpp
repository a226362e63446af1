// The saver's answer to a failing display: silent retries first, then one message in the whole
// run, then slow silent retries.
#include "saver/display_recovery.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

TEST(DisplayRecovery, RetriesQuietlyThenShowsAPersistentFailureOnce) {
  DisplayRecovery recovery;
  std::vector<bool> shown;
  for (int i = 0; i < 10; ++i) shown.push_back(recovery.Failed());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false, false, false, false, false,
                                      false}));
  EXPECT_EQ(recovery.RetryDelayMs(), kSlowRetryMs);
}

TEST(DisplayRecovery, AFailureThatClearsIsNeverShown) {
  DisplayRecovery recovery;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < kSilentRetries; ++i) EXPECT_FALSE(recovery.Failed());
    EXPECT_EQ(recovery.RetryDelayMs(), kQuickRetryMs);
    recovery.Succeeded();
  }
}

TEST(DisplayRecovery, OnceShownAFailureIsNotShownAgainAfterTheDisplayCameBack) {
  DisplayRecovery recovery;
  for (int i = 0; i <= kSilentRetries; ++i) recovery.Failed();
  recovery.Succeeded();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(recovery.Failed());
}

// Numerals that fail in every frame, though each frame is presented: every few frames a display
// failure, and those failures add up to the one message as any other's do.
TEST(DisplayRecovery, NumeralsFailingInEveryFrameAreADisplayFailure) {
  DisplayRecovery recovery;
  std::vector<int> failed_at, shown_at;
  for (int frame = 1; frame <= 7 * kFailedNumeralFrames; ++frame) {
    if (!recovery.Presented(true)) continue;
    failed_at.push_back(frame);
    if (recovery.Failed()) shown_at.push_back(frame);
  }
  std::vector<int> every;
  for (int n = 1; n <= 7; ++n) every.push_back(n * kFailedNumeralFrames);
  EXPECT_EQ(failed_at, every);
  EXPECT_EQ(shown_at, std::vector<int>{(kSilentRetries + 1) * kFailedNumeralFrames});
}

// A numeral that fails now and then costs only itself: whole frames between the failures keep
// them from adding up, and clear the count of display failures as ever.
TEST(DisplayRecovery, NumeralsFailingNowAndThenAreNoDisplayFailure) {
  DisplayRecovery recovery;
  for (int i = 0; i < kSilentRetries; ++i) recovery.Failed();
  for (int round = 0; round < 10; ++round) {
    for (int i = 1; i < kFailedNumeralFrames; ++i) EXPECT_FALSE(recovery.Presented(true));
    EXPECT_FALSE(recovery.Presented(false));
  }
  EXPECT_FALSE(recovery.Failed()) << "the whole frames were successes";
  EXPECT_EQ(recovery.RetryDelayMs(), kQuickRetryMs);
}

// A display made again starts its numerals' count afresh.
TEST(DisplayRecovery, ADisplayFailureStartsTheNumeralsCountAfresh) {
  DisplayRecovery recovery;
  for (int i = 1; i < kFailedNumeralFrames; ++i) recovery.Presented(true);
  recovery.Failed();
  for (int i = 1; i < kFailedNumeralFrames; ++i) EXPECT_FALSE(recovery.Presented(true));
  EXPECT_TRUE(recovery.Presented(true));
}

}  // namespace
}  // namespace velmora

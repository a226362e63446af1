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

}  // namespace
}  // namespace velmora

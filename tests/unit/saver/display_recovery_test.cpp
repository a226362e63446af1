// The saver's answer to a failing display: silent retries first, then one message in the whole
// run, then slow silent retries; the display counts as working again only after a run of whole
// frames.
#include "saver/display_recovery.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::saver {
namespace {

TEST(DisplayRecovery, RetriesQuietlyThenShowsAPersistentFailureOnce) {
  DisplayRecovery recovery;
  std::vector<bool> shown;
  for (int i = 0; i < 10; ++i) shown.push_back(recovery.Failed());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false, false, false, false, false,
                                      false}));
  EXPECT_EQ(recovery.RetryDelayMs(), kSlowRetryMs);
}

// Whole frames, `count` of them in a row.
void PresentWholeFrames(DisplayRecovery& recovery, int count) {
  for (int i = 0; i < count; ++i) EXPECT_FALSE(recovery.Presented(false));
}

TEST(DisplayRecovery, AFailureThatClearsIsNeverShown) {
  DisplayRecovery recovery;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < kSilentRetries; ++i) EXPECT_FALSE(recovery.Failed());
    EXPECT_EQ(recovery.RetryDelayMs(), kQuickRetryMs);
    PresentWholeFrames(recovery, kRecoveredFrames);
  }
}

TEST(DisplayRecovery, OnceShownAFailureIsNotShownAgainAfterTheDisplayCameBack) {
  DisplayRecovery recovery;
  for (int i = 0; i <= kSilentRetries; ++i) recovery.Failed();
  PresentWholeFrames(recovery, kRecoveredFrames);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(recovery.Failed());
}

// A display that fails in every second frame: each display made again presents one whole frame
// and fails in the next. Those failures add up to the one message, after which the retries are
// the slow ones, rather than a quick retry every time for as long as the saver runs.
TEST(DisplayRecovery, ADisplayFailingInEverySecondFrameIsShownOnce) {
  DisplayRecovery recovery;
  std::vector<int> shown_at;
  for (int display = 1; display <= 50; ++display) {
    EXPECT_FALSE(recovery.Presented(false));
    if (recovery.Failed()) shown_at.push_back(display);
  }
  EXPECT_EQ(shown_at, std::vector<int>{kSilentRetries + 1});
  EXPECT_EQ(recovery.RetryDelayMs(), kSlowRetryMs);
}

// Whole frames between failures clear them only as a run of kRecoveredFrames: one frame short of
// it, the failures add up as if there were none.
TEST(DisplayRecovery, OnlyASustainedRunOfWholeFramesClearsTheFailures) {
  struct Case {
    int whole_frames_between;
    bool shown;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{kRecoveredFrames - 1, true},
                        Case{kRecoveredFrames, false}, Case{3 * kRecoveredFrames, false}}) {
    SCOPED_TRACE(c.whole_frames_between);
    DisplayRecovery recovery;
    bool shown = false;
    for (int i = 0; i < 4 * kSilentRetries; ++i) {
      shown = recovery.Failed() || shown;
      PresentWholeFrames(recovery, c.whole_frames_between);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

// A frame without its numerals breaks the run: the whole frames on either side of it do not
// add up to a recovery.
TEST(DisplayRecovery, AFrameWithoutItsNumeralsBreaksTheRun) {
  DisplayRecovery recovery;
  for (int i = 0; i < kSilentRetries; ++i) recovery.Failed();
  PresentWholeFrames(recovery, kRecoveredFrames - 1);
  EXPECT_FALSE(recovery.Presented(true));
  PresentWholeFrames(recovery, kRecoveredFrames - 1);
  EXPECT_TRUE(recovery.Failed());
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

// A numeral that fails now and then costs only itself: a whole frame between the failures keeps
// them from adding up to a display failure.
TEST(DisplayRecovery, NumeralsFailingNowAndThenAreNoDisplayFailure) {
  DisplayRecovery recovery;
  for (int round = 0; round < 10; ++round) {
    for (int i = 1; i < kFailedNumeralFrames; ++i) EXPECT_FALSE(recovery.Presented(true));
    EXPECT_FALSE(recovery.Presented(false));
  }
  EXPECT_FALSE(recovery.Failed()) << "no display failure so far";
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
}  // namespace velmora::saver

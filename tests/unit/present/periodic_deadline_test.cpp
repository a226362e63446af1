// A loop timer's deadlines: on time, late by several periods (taken once, the grid kept), never
// for a period of 0 or less, stopped and started again (no burst for the time between), started
// again (the count starts again), and a clock that goes backwards (no deadline left far ahead).
#include "present/periodic_deadline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::present {
namespace {

using std::chrono::milliseconds;

enum class Op { Start, Stop, Look };

struct Step {
  Op op;
  int64_t at_ms;
  // For a look: whether it came due; after every step: the next deadline seen then.
  bool due;
  std::optional<int64_t> next_ms;
};

struct Case {
  std::string name;
  int64_t period_ms;
  std::vector<Step> steps;
};

TEST(PeriodicDeadline, ComesDueEveryPeriodOnceHoweverLateAndNeverWhenStopped) {
  const std::optional<int64_t> none;
  const std::vector<Case> cases = {
      {"10 ms at each look",
       10,
       {{Op::Start, 0, false, 10},
        {Op::Look, 9, false, 10},
        {Op::Look, 10, true, 20},
        {Op::Look, 20, true, 30},
        {Op::Look, 29, false, 30}}},
      // Looks at 60 frames a second: the jump at the first frame on or after each deadline, and
      // the grid kept, so five a second.
      {"200 ms at frames",
       200,
       {{Op::Start, 0, false, 200},
        {Op::Look, 183, false, 200},
        {Op::Look, 200, true, 400},
        {Op::Look, 217, false, 400},
        {Op::Look, 416, true, 600},
        {Op::Look, 600, true, 800}}},
      {"9999 ms",
       9999,
       {{Op::Start, 0, false, 9999},
        {Op::Look, 9998, false, 9999},
        {Op::Look, 10000, true, 19998}}},
      {"0: never", 0, {{Op::Start, 0, false, none}, {Op::Look, 1000000, false, none}}},
      {"negative: never", -200, {{Op::Start, 0, false, none}, {Op::Look, 1000000, false, none}}},
      // Due five times since the last look: once, and the next where the grid says.
      {"a late look",
       200,
       {{Op::Start, 0, false, 200},
        {Op::Look, 1050, true, 1200},
        {Op::Look, 1100, false, 1200},
        {Op::Look, 1200, true, 1400}}},
      // A pause of seconds: nothing while stopped, and nothing owed when started again.
      {"stopped and started again",
       200,
       {{Op::Start, 0, false, 200},
        {Op::Look, 200, true, 400},
        {Op::Stop, 250, false, none},
        {Op::Look, 5000, false, none},
        {Op::Start, 5000, false, 5200},
        {Op::Look, 5001, false, 5200},
        {Op::Look, 5200, true, 5400}}},
      {"started again before it was due",
       200,
       {{Op::Start, 0, false, 200}, {Op::Start, 150, false, 350}, {Op::Look, 200, false, 350}}},
      // Backwards by seconds, and by less than a period: never a deadline more than a period on.
      {"a clock that goes backwards",
       200,
       {{Op::Start, 10000, false, 10200},
        {Op::Look, 10100, false, 10200},
        {Op::Look, 3000, false, 3200},
        {Op::Look, 3200, true, 3400},
        {Op::Look, 3150, false, 3350},
        {Op::Look, 3350, true, 3550}}},
  };
  for (const Case& c : cases) {
    PeriodicDeadline deadline;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      SCOPED_TRACE(c.name + ", step " + std::to_string(i + 1));
      const Nanoseconds at = milliseconds(step.at_ms);
      switch (step.op) {
        case Op::Start:
          deadline.Start(milliseconds(c.period_ms), at);
          break;
        case Op::Stop:
          deadline.Stop();
          break;
        case Op::Look:
          EXPECT_EQ(deadline.Take(at), step.due);
          break;
      }
      const std::optional<Nanoseconds> next = deadline.Next(at);
      if (step.next_ms) {
        ASSERT_TRUE(next);
        EXPECT_EQ(*next, milliseconds(*step.next_ms));
      } else {
        EXPECT_FALSE(next);
      }
    }
  }
}

}  // namespace
}  // namespace velmora::present

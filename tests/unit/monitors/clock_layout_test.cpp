// Which monitors get a clock and which a cover, with a clock on every monitor and without, from
// the layouts desks have, their changes, and lists no desk gives.
#include "monitors/clock_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/monitor_areas.h"

namespace velmora::monitors {
namespace {

using test_support::Other;
using test_support::Primary;

// Clocks are compared as an ordered list: the primary's first, wherever it was listed, then the
// others in the order given.
TEST(ClockLayout, AClockOnEveryMonitorThePrimarysFirst) {
  struct Case {
    std::string name;
    std::vector<MonitorArea> monitors;
    std::vector<Rect> clocks;
  };
  const Rect primary = RectAt(0, 0, 1024, 768);
  // An area inside one already kept gets no clock: 800x600 at (1100, 10) ends at 1900 and 610,
  // within the 1280x1024 at 1024, which ends at 2304 and 1024. The check follows list order, so a
  // smaller area listed before the larger one around it keeps its own. The last case is given as
  // bare edges, since its width of 4294967295 does not fit in an int32_t.
  const std::vector<Case> cases = {
      {"no monitors listed", {}, {}},
      {"one monitor", {Primary(0, 0, 1024, 768)}, {primary}},
      {"three side by side, the primary listed in the middle",
       {Other(-800, 100, 800, 600), Primary(0, 0, 1024, 768), Other(1024, 288, 640, 480)},
       {primary, RectAt(-800, 100, 800, 600), RectAt(1024, 288, 640, 480)}},
      {"above and left of the primary",
       {Primary(0, 0, 1024, 768), Other(-1920, -1080, 1920, 1080), Other(0, -600, 800, 600)},
       {primary, RectAt(-1920, -1080, 1920, 1080), RectAt(0, -600, 800, 600)}},
      {"none flagged: the first listed is the primary",
       {Other(1024, 0, 800, 600), Other(0, 0, 1024, 768)},
       {RectAt(1024, 0, 800, 600), primary}},
      {"mirroring the primary", {Primary(0, 0, 1024, 768), Other(0, 0, 1024, 768)}, {primary}},
      {"smaller, inside the primary", {Primary(0, 0, 1024, 768), Other(0, 0, 800, 600)}, {primary}},
      {"larger than the primary, over it: a clock of its own",
       {Primary(0, 0, 1024, 768), Other(0, 0, 1920, 1080)},
       {primary, RectAt(0, 0, 1920, 1080)}},
      {"overlapping the primary in part",
       {Primary(0, 0, 1024, 768), Other(900, 0, 1024, 768)},
       {primary, RectAt(900, 0, 1024, 768)}},
      {"two mirroring each other beside the primary, and one inside them",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 1280, 1024), Other(1024, 0, 1280, 1024),
        Other(1100, 10, 800, 600)},
       {primary, RectAt(1024, 0, 1280, 1024)}},
      {"a larger one listed after a smaller one inside it: both",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 800, 600), Other(1024, 0, 1280, 1024)},
       {primary, RectAt(1024, 0, 800, 600), RectAt(1024, 0, 1280, 1024)}},
      {"monitors of no size get nothing",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 0, 768), Other(1024, 0, 800, 0),
        Other(2000, 0, -800, 600), Other(-5, -5, 0, 0)},
       {primary}},
      {"a primary of no size still takes the form's clock",
       {Primary(0, 0, 0, 0), Other(0, 0, 1024, 768)},
       {RectAt(0, 0, 0, 0), primary}},
      {"1x1 monitors",
       {Primary(0, 0, 1, 1), Other(1, 0, 1, 1), Other(-1, -1, 1, 1)},
       {RectAt(0, 0, 1, 1), RectAt(1, 0, 1, 1), RectAt(-1, -1, 1, 1)}},
      {"16384 pixels wide and high, either side of the primary",
       {Primary(0, 0, 16384, 16384), Other(-16384, 0, 16384, 16384),
        Other(16384, -16384, 16384, 16384)},
       {RectAt(0, 0, 16384, 16384), RectAt(-16384, 0, 16384, 16384),
        RectAt(16384, -16384, 16384, 16384)}},
      {"edges far apart",
       {Primary(0, 0, 1024, 768), {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, false}},
       {primary, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}},
  };
  for (const Case& c : cases) {
    const SaverLayout layout = LayOutSaver(c.monitors, true);
    EXPECT_EQ(layout.clocks, c.clocks) << c.name;
    // No covers are expected for any of these lists, not even for a monitor that got no clock
    // because it mirrors another or has no size.
    EXPECT_EQ(layout.covers, std::vector<Rect>{}) << c.name;
  }
}

// Without a clock on every monitor the saver is as it always was: the primary's clock, covers
// over the rest.
TEST(ClockLayout, OffTheClockIsThePrimarysAndTheRestAreCovered) {
  // Between them the desks have a lone monitor, a primary listed in the middle, a mirrored and an
  // empty monitor, and a list with none flagged.
  const std::vector<std::vector<MonitorArea>> desks = {
      {Primary(0, 0, 1024, 768)},
      {Other(-800, 100, 800, 600), Primary(0, 0, 1024, 768), Other(1024, 288, 640, 480)},
      {Primary(0, 0, 1024, 768), Other(0, 0, 800, 600), Other(1024, 0, 0, 0)},
      {Other(0, 0, 1024, 768), Other(1024, 0, 800, 600)},
  };
  for (const auto& monitors : desks) {
    const SaverLayout layout = LayOutSaver(monitors, false);
    const SaverLayout on = LayOutSaver(monitors, true);
    // Must stop the test when it fails, as front() on an empty vector is undefined.
    ASSERT_EQ(layout.clocks.size(), 1u);
    EXPECT_EQ(layout.clocks.front(), on.clocks.front()) << "the same primary either way";
    // Checked against CoverAreas itself, so the two must agree on the covers; the layouts that
    // function should give are spelt out in the CoverLayout tests.
    EXPECT_EQ(layout.covers, CoverAreas(monitors));
  }
  // Kept out of the loop, which demands exactly one clock: with no monitors there is no primary to
  // carry it.
  EXPECT_EQ(LayOutSaver({}, false).clocks, std::vector<Rect>{});
}

// The clocks follow the desk as it changes: the layout depends on the list alone, so a monitor
// added, removed or moved changes its own clock and no other.
TEST(ClockLayout, FollowsMonitorsAddedRemovedAndMoved) {
  const std::vector<MonitorArea> two = {Primary(0, 0, 1024, 768), Other(1024, 0, 800, 600)};
  struct Case {
    std::string name;
    std::vector<MonitorArea> monitors;
    std::vector<Rect> clocks;
  };
  // Each entry is the complete list after the change, not a difference from the starting desk.
  // When the primary flag moves to the monitor at 1024, that clock comes first although it is
  // listed second.
  const std::vector<Case> changes = {
      {"one added left of the primary",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 800, 600), Other(-640, 0, 640, 480)},
       {RectAt(0, 0, 1024, 768), RectAt(1024, 0, 800, 600), RectAt(-640, 0, 640, 480)}},
      {"the other removed", {Primary(0, 0, 1024, 768)}, {RectAt(0, 0, 1024, 768)}},
      {"the other moved above",
       {Primary(0, 0, 1024, 768), Other(0, -600, 800, 600)},
       {RectAt(0, 0, 1024, 768), RectAt(0, -600, 800, 600)}},
      {"the other moved onto the primary (now mirrored)",
       {Primary(0, 0, 1024, 768), Other(0, 0, 800, 600)},
       {RectAt(0, 0, 1024, 768)}},
      {"the primary changed over: the other is first now",
       {Other(0, 0, 1024, 768), Primary(1024, 0, 800, 600)},
       {RectAt(1024, 0, 800, 600), RectAt(0, 0, 1024, 768)}},
  };
  // Pins the starting desk, so that each case below can be read as a change from a known result.
  ASSERT_EQ(LayOutSaver(two, true).clocks,
            (std::vector<Rect>{RectAt(0, 0, 1024, 768), RectAt(1024, 0, 800, 600)}));
  for (const Case& c : changes) EXPECT_EQ(LayOutSaver(c.monitors, true).clocks, c.clocks) << c.name;
}

TEST(ClockLayout, HundredsOfMonitorsGetAtMostTheCoversLimitBesidesThePrimary) {
  std::vector<MonitorArea> monitors;
  for (int32_t i = 1; i <= 300; ++i) monitors.push_back(Other(1024 * i, 0, 1024, 768));
  // Added after 300 others, so a layout that stopped at the limit before looking for the primary
  // would lose its clock.
  monitors.push_back(Primary(0, 0, 1024, 768));
  const std::vector<Rect> clocks = LayOutSaver(monitors, true).clocks;
  // The limit counts the other monitors, and the primary's clock comes on top of it. The test
  // needs kMaxCovers to be no more than 300, or there would be too few monitors to reach it.
  ASSERT_EQ(clocks.size(), kMaxCovers + 1);
  EXPECT_EQ(clocks.front(), RectAt(0, 0, 1024, 768)) << "the primary listed last still has one";
  // Monitor i starts at 1024 * i, so the last clock being number kMaxCovers shows that the
  // earliest listed are kept and the rest dropped.
  EXPECT_EQ(clocks.back(), RectAt(1024 * static_cast<int32_t>(kMaxCovers), 0, 1024, 768));
}

}  // namespace
}  // namespace velmora::monitors

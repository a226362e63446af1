// Which monitors get a cover: every one but the primary, from the layouts desks have and from
// lists no desk gives.
#include "monitors/cover_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/monitor_areas.h"

namespace velmora::monitors {
namespace {

using test_support::Other;
using test_support::Primary;

// Covers are compared in the order the monitors were listed. The primary is the first one flagged,
// or the first listed when none is; a second flagged monitor is covered like the others.
TEST(CoverLayout, CoversEveryMonitorButThePrimary) {
  struct Case {
    std::string name;
    std::vector<MonitorArea> monitors;
    std::vector<Rect> covers;
  };
  // A monitor is left out when it lies wholly inside the primary or inside a cover already kept.
  // One that overlaps in part is neither dropped nor clipped: at 900 it shares 124 columns with a
  // primary 1024 wide and still gets its full rectangle. Widths or heights of zero or less give no
  // cover, and an empty primary hides nothing, so the monitor at its origin is covered.
  const std::vector<Case> cases = {
      {"no monitors listed", {}, {}},
      {"one monitor", {Primary(0, 0, 1920, 1080)}, {}},
      {"side by side",
       {Primary(0, 0, 1920, 1080), Other(1920, 0, 1280, 1024)},
       {RectAt(1920, 0, 1280, 1024)}},
      {"stacked, the other above",
       {Primary(0, 0, 1920, 1080), Other(0, -1080, 1920, 1080)},
       {RectAt(0, -1080, 1920, 1080)}},
      {"left of the primary, lower down",
       {Primary(0, 0, 1024, 768), Other(-800, 100, 800, 600)},
       {RectAt(-800, 100, 800, 600)}},
      {"three of different sizes, the primary listed in the middle",
       {Other(-1280, 0, 1280, 1024), Primary(0, 0, 2560, 1440), Other(2560, 200, 1080, 1920)},
       {RectAt(-1280, 0, 1280, 1024), RectAt(2560, 200, 1080, 1920)}},
      {"the primary not at the origin: the flag decides",
       {Other(0, 0, 1024, 768), Primary(1024, 0, 1024, 768)},
       {RectAt(0, 0, 1024, 768)}},
      {"none flagged: the first listed is the primary",
       {Other(0, 0, 1024, 768), Other(1024, 0, 800, 600)},
       {RectAt(1024, 0, 800, 600)}},
      {"two flagged: the first of them is the primary",
       {Other(-640, 0, 640, 480), Primary(0, 0, 1024, 768), Primary(1024, 0, 800, 600)},
       {RectAt(-640, 0, 640, 480), RectAt(1024, 0, 800, 600)}},
      {"mirroring the primary", {Primary(0, 0, 1024, 768), Other(0, 0, 1024, 768)}, {}},
      {"smaller, inside the primary (both at the origin)",
       {Primary(0, 0, 1024, 768), Other(0, 0, 800, 600)},
       {}},
      {"larger than the primary, over it: covered whole, the clock stays above",
       {Primary(0, 0, 800, 600), Other(0, 0, 1024, 768)},
       {RectAt(0, 0, 1024, 768)}},
      {"overlapping the primary in part",
       {Primary(0, 0, 1024, 768), Other(900, 0, 1024, 768)},
       {RectAt(900, 0, 1024, 768)}},
      {"two mirroring each other beside the primary",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 1280, 1024), Other(1024, 0, 1280, 1024)},
       {RectAt(1024, 0, 1280, 1024)}},
      {"a smaller one inside another beside the primary",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 1280, 1024), Other(1024, 0, 800, 600)},
       {RectAt(1024, 0, 1280, 1024)}},
      {"monitors of no size",
       {Primary(0, 0, 1024, 768), Other(1024, 0, 0, 768), Other(1024, 0, 800, 0),
        Other(2000, 0, -800, 600), Other(-5, -5, 0, 0)},
       {}},
      {"a primary of no size still takes the clock",
       {Primary(0, 0, 0, 0), Other(0, 0, 1024, 768)},
       {RectAt(0, 0, 1024, 768)}},
      {"edges far apart",
       {Primary(0, 0, 1024, 768), {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, false}},
       {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}},
  };
  for (const Case& c : cases) {
    // Compares whole lists, so a missing, extra or reordered cover fails the case that c.name
    // identifies.
    EXPECT_EQ(CoverAreas(c.monitors), c.covers) << c.name;
  }
}

TEST(CoverLayout, HundredsOfMonitorsGetAtMostTheLimit) {
  std::vector<MonitorArea> monitors = {Primary(0, 0, 1024, 768)};
  // The monitors stand side by side without overlapping, so none is dropped for lying inside
  // another and the limit alone decides how many remain. The furthest edge is 1024 * 301 = 308224,
  // well within an int32_t.
  for (int32_t i = 1; i <= 300; ++i) monitors.push_back(Other(1024 * i, 0, 1024, 768));
  const std::vector<Rect> covers = CoverAreas(monitors);
  // Exactly the limit and not one more, since the primary takes no cover. It has to stop the test
  // on failure, because front() and back() below need a list that is not empty.
  ASSERT_EQ(covers.size(), kMaxCovers);
  EXPECT_EQ(covers.front(), RectAt(1024, 0, 1024, 768));
  // With the first cover at 1024 and the last at 1024 * kMaxCovers, the kept ones are numbers 1 to
  // kMaxCovers, so it is the end of the list that goes uncovered.
  EXPECT_EQ(covers.back(), RectAt(1024 * static_cast<int32_t>(kMaxCovers), 0, 1024, 768));
}

}  // namespace
}  // namespace velmora::monitors

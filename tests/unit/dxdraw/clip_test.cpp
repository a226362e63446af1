// Clipping a blit to both surfaces.
#include "dxdraw/clip.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace velmora::dxdraw {
namespace {

using velmora::Point;
using velmora::Rect;

TEST(ClipBlit, ClipsToBothSurfaces) {
  // A 10 x 10 source onto a 100 x 50 destination unless a case says otherwise.
  struct Case {
    std::string name;
    Point at;
    Rect source;
    std::optional<BlitPlan> expected;
  };
  const Rect whole{0, 0, 10, 10};
  const std::vector<Case> cases = {
      {"inside", {5, 6}, whole, BlitPlan{{5, 6}, whole}},
      {"off the left and top", {-3, -4}, whole, BlitPlan{{0, 0}, {3, 4, 10, 10}}},
      {"off the right and bottom", {95, 45}, whole, BlitPlan{{95, 45}, {0, 0, 5, 5}}},
      {"exactly at the right edge", {100, 0}, whole, std::nullopt},
      {"exactly one pixel left", {99, 49}, whole, BlitPlan{{99, 49}, {0, 0, 1, 1}}},
      {"entirely off to the left", {-10, 0}, whole, std::nullopt},
      {"source rectangle larger than the source",
       {0, 0},
       {-2, -2, 20, 20},
       BlitPlan{{2, 2}, whole}},
      {"empty source rectangle", {0, 0}, {5, 5, 5, 5}, std::nullopt},
      {"inverted source rectangle", {0, 0}, {8, 8, 2, 2}, std::nullopt},
      {"far-off position", {INT32_MIN, INT32_MAX}, whole, std::nullopt},
      {"sub-rectangle", {1, 1}, {2, 3, 6, 7}, BlitPlan{{1, 1}, {2, 3, 6, 7}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClipBlit(100, 50, c.at, c.source, 10, 10), c.expected) << c.name;
  }
}

TEST(ClipBlit, NothingOntoOrFromAnEmptySurface) {
  EXPECT_EQ(ClipBlit(0, 0, {0, 0}, {0, 0, 10, 10}, 10, 10), std::nullopt);
  EXPECT_EQ(ClipBlit(100, 100, {0, 0}, {0, 0, 10, 10}, 0, 0), std::nullopt);
}

}  // namespace
}  // namespace velmora::dxdraw

// The program's one rectangle: sizes, placing by corner and size, widening to take in another, and
// what two share.
#include "base/geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora {
namespace {

TEST(Rect, SizesAndPlacing) {
  EXPECT_EQ(RectAt(10, 20, 100, 50), (Rect{10, 20, 110, 70}));
  EXPECT_EQ((Rect{10, 20, 110, 70}).Width(), 100);
  EXPECT_EQ((Rect{10, 20, 110, 70}).Height(), 50);
  // Edges far apart wrap to 32 bits instead of overflowing.
  EXPECT_EQ((Rect{INT32_MIN, 0, INT32_MAX, 0}).Width(), -1);
}

TEST(Rect, UnionWidensEachSideOnItsOwn) {
  const Rect preview{0, 0, 152, 112};
  const struct {
    Rect added;
    Rect result;
  } cases[] = {
      {{0, 0, 152, 112}, {0, 0, 152, 112}},
      {{10, 10, 20, 20}, {0, 0, 152, 112}},
      {{-5, 3, 200, 50}, {-5, 0, 200, 112}},
      // An empty or inside-out rectangle still moves the sides it goes beyond.
      {{300, 300, 300, 300}, {0, 0, 300, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Union(preview, c.added), c.result)
        << c.added.left << "," << c.added.top << "," << c.added.right << "," << c.added.bottom;
  }
}

TEST(Rect, IntersectionIsWhatBothCover) {
  const Rect surface{0, 0, 100, 50};
  EXPECT_EQ(Intersection(surface, Rect{-5, 10, 20, 60}), (Rect{0, 10, 20, 50}));
  EXPECT_EQ(Intersection(surface, Rect{10, 10, 20, 20}), (Rect{10, 10, 20, 20}));
  // Apart: an empty (inside-out) rectangle.
  const Rect apart = Intersection(surface, Rect{200, 0, 210, 10});
  EXPECT_LE(apart.right, apart.left);
}

}  // namespace
}  // namespace velmora

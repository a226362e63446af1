// The program's one rectangle: sizes, placing by corner and size (also far off the surface),
// emptiness and containment, widening to take in another, and what two share.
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

// A negative amplitude in the settings file sends the clock's parts toward the ends of the 32-bit
// range: placing them there must neither overflow nor bring them back onto the surface.
TEST(Rect, FarPlacesStayFarAndClipToNothing) {
  const struct {
    int32_t left, top, width, height;
    Rect placed;
  } cases[] = {
      {INT32_MAX - 5, 0, 32, 32, {INT32_MAX - 5, 0, INT32_MAX, 32}},
      {0, INT32_MAX, 32, 32, {0, INT32_MAX, 32, INT32_MAX}},
      {INT32_MIN, INT32_MIN, -1, -1, {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}},
      {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}},
      {-100, -100, 50, 50, {-100, -100, -50, -50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.width << "x" << c.height);
    const Rect placed = RectAt(c.left, c.top, c.width, c.height);
    EXPECT_EQ(placed, c.placed);
    EXPECT_TRUE(IsEmpty(ClipToSize(placed, 800, 600)));
  }
}

TEST(Rect, EmptinessContainmentAndClipping) {
  const Rect screen{0, 0, 800, 600};
  EXPECT_FALSE(IsEmpty(screen));
  EXPECT_TRUE(IsEmpty(Rect{5, 5, 5, 10}));
  EXPECT_TRUE(IsEmpty(Rect{5, 5, 10, 4}));  // inside-out
  EXPECT_TRUE(Contains(screen, screen));
  EXPECT_TRUE(Contains(screen, Rect{0, 0, 1, 1}));
  EXPECT_FALSE(Contains(screen, Rect{-1, 0, 10, 10}));
  EXPECT_FALSE(Contains(screen, Rect{790, 590, 801, 600}));
  EXPECT_FALSE(Contains(Rect{}, Rect{}));  // nothing lies in an empty rectangle
  EXPECT_EQ(ClipToSize(Rect{-10, 590, 20, 700}, 800, 600), (Rect{0, 590, 20, 600}));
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

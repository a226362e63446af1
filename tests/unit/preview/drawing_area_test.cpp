// The drawing area taken from a rectangle, and the widening of the paint-request rectangle.
#include "preview/drawing_area.h"

#include <gtest/gtest.h>

namespace velmora::preview {
namespace {

TEST(DrawingArea, TakesCornerAndSizeFromTheRectangle) {
  const DrawingArea area = AreaOf({10, 20, 110, 70});
  EXPECT_EQ(area.left, 10);
  EXPECT_EQ(area.top, 20);
  EXPECT_EQ(area.width, 100);
  EXPECT_EQ(area.height, 50);
}

TEST(DrawingArea, WideningTakesEachSideOnItsOwn) {
  const PixelRect preview{0, 0, 152, 112};
  const struct {
    PixelRect added;
    PixelRect result;
  } cases[] = {
      {{0, 0, 152, 112}, {0, 0, 152, 112}},
      {{10, 10, 20, 20}, {0, 0, 152, 112}},
      {{-5, 3, 200, 50}, {-5, 0, 200, 112}},
      // An empty or inside-out rectangle still moves the sides it goes beyond.
      {{300, 300, 300, 300}, {0, 0, 300, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WidenedToInclude(preview, c.added), c.result)
        << c.added.left << "," << c.added.top << "," << c.added.right << "," << c.added.bottom;
  }
}

}  // namespace
}  // namespace velmora::preview

// The area a piece of text may touch: its extent with a margin, also where far-off positions
// would overflow 32 bits.
#include "dxdraw/text_area.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora::dxdraw {
namespace {

using velmora::Rect;

TEST(TextArea, ExtentWithItsMarginEvenAtTheEndsOfTheRange) {
  const struct {
    velmora::Point at;
    int32_t width, height;
    Rect area;
  } cases[] = {
      {{10, 20}, 40, 13, {4, 14, 56, 39}},
      {{0, 0}, 5, 1, {-1, -1, 6, 2}},  // at least one pixel of margin
      {{INT32_MAX - 10, INT32_MAX}, 40, 13, {INT32_MAX - 16, INT32_MAX - 6, INT32_MAX, INT32_MAX}},
      {{INT32_MIN, INT32_MIN + 3}, 40, 13, {INT32_MIN, INT32_MIN, INT32_MIN + 46, INT32_MIN + 22}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    EXPECT_EQ(TextArea(c.at, c.width, c.height), c.area);
  }
}

}  // namespace
}  // namespace velmora::dxdraw

// Labels that size themselves to their text keep their anchored edge.
#include "winui/controls/label_placement.h"

#include <gtest/gtest.h>

#include "setup/setup_layout.h"

namespace velmora::winui {
namespace {

using velmora::RectAt;
namespace layout = velmora::setup::layout;

TEST(LabelPlacement, RightAlignedLabelsGrowToTheLeftOfTheirField) {
  // "Отставание:" is much wider than "Lag:": the label grows to the left, its text ending 6 pixels
  // short of the number field, with the ink slack beyond that.
  const velmora::Rect lag = LabelBounds(layout::LagLabel, true, 64);
  EXPECT_EQ(lag, RectAt(185, 83, 64 + kLabelInkSlack, 13));
  EXPECT_EQ(lag.right - kLabelInkSlack, layout::LagField.left - 6);
  EXPECT_EQ(LabelBounds(layout::DelayLabel, true, 30).left, 219);
}

TEST(LabelPlacement, LeftAlignedLabelsKeepTheirLeftEdge) {
  EXPECT_EQ(LabelBounds(layout::DelayUnitLabel, false, 15),
            RectAt(316, 32, 15 + kLabelInkSlack, 13));
  EXPECT_EQ(LabelBounds(layout::DelayUnitLabel, false, 30).left, 316);
}

}  // namespace
}  // namespace velmora::winui

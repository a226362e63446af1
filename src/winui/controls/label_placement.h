// Where a label that sizes itself to its text goes. Portable, so that it is tested natively.
#pragma once

#include "base/geometry.h"

namespace velmora::winui {

// Glyphs are placed at fractional advances, so the last one's ink may reach one pixel past the
// measured width; the label's window keeps that pixel on the side away from its anchored edge.
inline constexpr int kLabelInkSlack = 1;

// A label keeps its design left edge, or its design right edge when right-aligned (so the field
// beside it stays put), and is as wide as its text plus the ink slack.
constexpr velmora::Rect LabelBounds(const velmora::Rect& design, bool right_aligned,
                                    int text_width) {
  const int left = right_aligned ? design.right - text_width : design.left;
  return velmora::RectAt(left, design.top, text_width + kLabelInkSlack, design.Height());
}

}  // namespace velmora::winui

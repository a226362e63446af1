// Where a piece of text may leave pixels: its extent as GDI measures it, widened for glyphs that
// overhang their cells (italics, a wide last letter). Text written on a canvas and text blitted
// from a stamp report the same area.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace velmora::dxdraw {

// Room left on every side of the text's extent: half its height, and at least one pixel.
constexpr int32_t TextMargin(int32_t height) {
  return height / 2 > 0 ? height / 2 : 1;
}

// The area of text whose extent is width x height, written with its top-left corner at `at`.
// Not clipped to any surface: parts of it may lie outside the one written on.
constexpr velmora::Rect TextArea(velmora::Point at, int32_t width, int32_t height) {
  const int32_t margin = TextMargin(height);
  return velmora::RectOfEdges(int64_t{at.x} - margin, int64_t{at.y} - margin,
                              int64_t{at.x} + width + margin, int64_t{at.y} + height + margin);
}

}  // namespace velmora::dxdraw

// What a frame changed on the back surface since the last present, as its painter gives it to
// its presenter: some parts of the surface, or the whole of it.
#pragma once

#include <utility>
#include <vector>

#include "base/geometry.h"

namespace velmora::present {

struct FrameChanges {
  static FrameChanges Whole() { return {}; }
  static FrameChanges Parts(std::vector<velmora::Rect> parts) { return {false, std::move(parts)}; }

  // The whole surface counts as changed: a frame drawn whole, or one whose changes are not kept.
  bool whole = true;
  // When not whole: rectangles of the back surface that cover every pixel the frame changed.
  std::vector<velmora::Rect> parts;
  friend bool operator==(const FrameChanges&, const FrameChanges&) = default;
};

}  // namespace velmora::present

// Which parts of a windowed display's back surface changed since the screen last showed it, so
// that a frame fills and copies to the screen only those, not the whole surface: the clock's
// pictures and text cover a small share of the screen, and under a full copy every frame's cost
// grows with the screen's size. A few rectangles stand for the change: each copy to the screen
// has a cost of its own, so close rectangles are joined even though that copies some pixels that
// did not change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"

namespace velmora::present {

// At most kMostBoxes rectangles that together cover every rectangle added. A rectangle joins the
// box that would waste the fewest pixels in growing to take it in (pixels of the grown box in
// neither), when that waste is small; otherwise it starts a box of its own. Past kMostBoxes, the
// two boxes whose joining wastes least are joined.
class BoxCover {
 public:
  // A clock's parts stand apart in some 5 boxes at 96 dpi; at twice the scale the same parts lie
  // twice as far apart, and joining them wastes four times the pixels: they keep some 14 boxes.
  static constexpr size_t kMostBoxes = 16;
  // About what one more copy costs in its own overhead, in pixels copied.
  static constexpr double kJoinWaste = 96 * 96;

  // Empty and inverted rectangles add nothing.
  void Add(const velmora::Rect& rect);
  void Add(const BoxCover& other);
  void Clear() { boxes_.clear(); }
  bool Empty() const { return boxes_.empty(); }
  const std::vector<velmora::Rect>& Boxes() const { return boxes_; }
  // Pixels inside the boxes, those inside two boxes counted twice.
  double Area() const;
  // Whether a pixel of `rect` lies in a box: false when nothing added reached it.
  bool Meets(const velmora::Rect& rect) const;

 private:
  // Joins box `into` with every box it now wastes little to join, until none is left.
  void JoinNeighbours(size_t into);

  std::vector<velmora::Rect> boxes_;
};

// What a frame first lays over the whole back surface, under everything else: black, or the
// background picture tiled from a first tile position. Two equal bases give equal pixels.
struct FrameBase {
  bool background = false;
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const FrameBase&, const FrameBase&) = default;
};

// The back surface against what it held at the last present. Once a base has been laid over the
// whole of it, the surface holds that base outside what was drawn since: laying the same base
// again needs to cover only what was drawn, and a present to copy only what was laid or drawn
// since the last one. Until then (a new surface, one whose pixels were lost, a new base) the
// whole counts.
class ChangedArea {
 public:
  // A new back surface of this size, whose pixels are not known.
  void Reset(int32_t width, int32_t height);
  // The surface's pixels are no longer known (restored after a loss, drawn on elsewhere, a new
  // background picture).
  void Invalidate();

  // Laying `base` over the whole surface is asked for: what really has to be covered.
  std::vector<velmora::Rect> LayBase(const FrameBase& base);
  // A drawing that may have changed the pixels of `area` (cut to the surface here).
  void Drew(const velmora::Rect& area);
  // A drawing that may have changed every pixel (a background, a fill of another colour).
  void DrewEverywhere();
  // What changed since the last call, which the next present has to copy; the whole surface
  // after Reset or Invalidate.
  std::vector<velmora::Rect> TakeChanged();

 private:
  velmora::Rect Whole() const { return {0, 0, width_, height_}; }

  int32_t width_ = 0;
  int32_t height_ = 0;
  // The surface holds `base_` outside `drawn_`; unknown when empty.
  std::optional<FrameBase> base_;
  BoxCover drawn_;
  BoxCover changed_;
};

}  // namespace velmora::present

// Places on a surface, a window or the screen, in whole pixels: the program's one point and one
// rectangle; and the one shift kept in real pixels. Origin at the top-left corner, y growing
// downwards.
#pragma once

#include <cstdint>

namespace velmora {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A shift in real pixels, which drifts by less than a pixel a frame; drawing cuts it to whole
// pixels where it lands.
struct Offset {
  double x = 0;
  double y = 0;
  friend bool operator==(const Offset&, const Offset&) = default;
};

// Half-open: left and top inside, right and bottom just outside.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  // Differences of edges far apart wrap to 32 bits instead of overflowing.
  constexpr int32_t Width() const {
    return static_cast<int32_t>(static_cast<int64_t>(right) - left);
  }
  constexpr int32_t Height() const {
    return static_cast<int32_t>(static_cast<int64_t>(bottom) - top);
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 64-bit coordinate as the nearest 32-bit one. Sums of far positions and sizes are computed in
// 64 bits and then held to the 32-bit range: every surface and screen lies well inside it, so
// what is cut off lies outside all of them.
constexpr int32_t Saturated(int64_t value) {
  return value < INT32_MIN   ? INT32_MIN
         : value > INT32_MAX ? INT32_MAX
                             : static_cast<int32_t>(value);
}

// The rectangle with these edges, computed in 64 bits (see Saturated).
constexpr Rect RectOfEdges(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {Saturated(left), Saturated(top), Saturated(right), Saturated(bottom)};
}

// The rectangle with its top-left corner at (left, top) and the given size.
constexpr Rect RectAt(int32_t left, int32_t top, int32_t width, int32_t height) {
  return RectOfEdges(left, top, int64_t{left} + width, int64_t{top} + height);
}

// Holds no pixel.
constexpr bool IsEmpty(const Rect& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Every pixel of `inner` lies in `outer`, which holds at least one.
constexpr bool Contains(const Rect& outer, const Rect& inner) {
  return !IsEmpty(outer) && inner.left >= outer.left && inner.top >= outer.top &&
         inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Each side widened on its own to take in `added`: a rectangle inside `rect` changes nothing.
constexpr Rect Union(const Rect& rect, const Rect& added) {
  return {rect.left < added.left ? rect.left : added.left,
          rect.top < added.top ? rect.top : added.top,
          rect.right > added.right ? rect.right : added.right,
          rect.bottom > added.bottom ? rect.bottom : added.bottom};
}

// What two rectangles share; empty (right <= left or bottom <= top) when they do not meet.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

// The part of `rect` on a width x height surface whose top-left corner is (0, 0).
constexpr Rect ClipToSize(const Rect& rect, int32_t width, int32_t height) {
  return Intersection(rect, {0, 0, width, height});
}

}  // namespace velmora

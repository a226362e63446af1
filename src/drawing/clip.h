// Clipping of a rectangle copy (a blit) to the source and destination surfaces.
#pragma once

#include <cstdint>
#include <optional>

namespace velmora::drawing {

// Half-open rectangle: left and top inside, right and bottom just outside.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct BlitPlan {
  int32_t dest_x = 0;
  int32_t dest_y = 0;
  Rect source;
  friend bool operator==(const BlitPlan&, const BlitPlan&) = default;
};

// What remains of copying `source` (a rectangle of a src_width x src_height surface) to
// (dest_x, dest_y) on a dest_width x dest_height surface; nothing when no pixel is left.
std::optional<BlitPlan> ClipBlit(int32_t dest_width, int32_t dest_height, int32_t dest_x,
                                 int32_t dest_y, Rect source, int32_t src_width,
                                 int32_t src_height);

}  // namespace velmora::drawing

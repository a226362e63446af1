// Clipping of a rectangle copy (a blit) to the source and destination surfaces.
#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"

namespace velmora::dxdraw {

struct BlitPlan {
  velmora::Point dest;
  velmora::Rect source;
  friend bool operator==(const BlitPlan&, const BlitPlan&) = default;
};

// What remains of copying `source` (a rectangle of a src_width x src_height surface) to
// `dest` on a dest_width x dest_height surface; nothing when no pixel is left.
std::optional<BlitPlan> ClipBlit(int32_t dest_width, int32_t dest_height, velmora::Point dest,
                                 const velmora::Rect& source, int32_t src_width,
                                 int32_t src_height);

}  // namespace velmora::dxdraw

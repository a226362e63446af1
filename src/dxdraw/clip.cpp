// Clipping of a blit, in 64-bit arithmetic so that far-off positions cannot overflow.
#include "dxdraw/clip.h"

#include <algorithm>

namespace velmora::dxdraw {

std::optional<BlitPlan> ClipBlit(int32_t dest_width, int32_t dest_height, velmora::Point dest,
                                 const velmora::Rect& source, int32_t src_width,
                                 int32_t src_height) {
  // One axis at a time: [from, to) of the source lands at `at` on the destination.
  struct Span {
    int64_t from, to, at;
  };
  auto clip_axis = [](Span span, int64_t src_extent, int64_t dest_extent) -> std::optional<Span> {
    if (span.from < 0) {
      span.at -= span.from;
      span.from = 0;
    }
    span.to = std::min(span.to, src_extent);
    if (span.at < 0) {
      span.from -= span.at;
      span.at = 0;
    }
    span.to = std::min(span.to, span.from + (dest_extent - span.at));
    if (span.to <= span.from) return std::nullopt;
    return span;
  };
  const auto x = clip_axis({source.left, source.right, dest.x}, src_width, dest_width);
  const auto y = clip_axis({source.top, source.bottom, dest.y}, src_height, dest_height);
  if (!x || !y) return std::nullopt;
  return BlitPlan{{static_cast<int32_t>(x->at), static_cast<int32_t>(y->at)},
                  {static_cast<int32_t>(x->from), static_cast<int32_t>(y->from),
                   static_cast<int32_t>(x->to), static_cast<int32_t>(y->to)}};
}

}  // namespace velmora::dxdraw

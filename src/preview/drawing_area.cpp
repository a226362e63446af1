// Drawing area and paint-request rectangle of a timed preview.
#include "preview/drawing_area.h"

#include <algorithm>

namespace velmora::preview {

DrawingArea AreaOf(const PixelRect& rect) {
  // Widened before subtracting: a rectangle spanning the whole 32-bit range must not overflow.
  const auto span = [](std::int32_t from, std::int32_t to) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(to) - from);
  };
  return {rect.left, rect.top, span(rect.left, rect.right), span(rect.top, rect.bottom)};
}

PixelRect WidenedToInclude(const PixelRect& dirty, const PixelRect& added) {
  return {std::min(dirty.left, added.left), std::min(dirty.top, added.top),
          std::max(dirty.right, added.right), std::max(dirty.bottom, added.bottom)};
}

}  // namespace velmora::preview

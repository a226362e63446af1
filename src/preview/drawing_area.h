// The drawing area of a timed preview and the rectangle that collects its paint requests.
#pragma once

#include <cstdint>

#include "preview/preview_canvas.h"

namespace velmora::preview {

struct DrawingArea {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

DrawingArea AreaOf(const PixelRect& rect);

// Each side widened on its own to take in `added`; a rectangle inside `dirty` changes nothing.
PixelRect WidenedToInclude(const PixelRect& dirty, const PixelRect& added);

}  // namespace velmora::preview

// What a picture tiled edge to edge shows at a point: the tiles start at the background's offset
// cut toward zero, as the background is laid, and repeat in both directions.
#pragma once

#include <cmath>
#include <cstdint>

namespace test_support {

struct PicturePoint {
  int32_t x;
  int32_t y;
};

// The pixel of a width x height picture that lands on (x, y) of the surface when the picture is
// tiled from (offset_x, offset_y).
inline PicturePoint TiledPixelAt(int64_t x, int64_t y, int32_t width, int32_t height,
                                 double offset_x, double offset_y) {
  const auto wrap = [](int64_t at, double offset, int32_t side) {
    const int64_t shift = static_cast<int64_t>(std::trunc(offset)) % side;
    return static_cast<int32_t>(((at - shift) % side + side) % side);
  };
  return {wrap(x, offset_x, width), wrap(y, offset_y, height)};
}

}  // namespace test_support

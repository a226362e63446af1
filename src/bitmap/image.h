// A decoded picture in memory: 32-bit 0x00RRGGBB pixels, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::bitmap {

struct Image {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height, row by row from the top

  uint32_t At(int32_t x, int32_t y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

}  // namespace velmora::bitmap

// Whole-multiple enlargement of pictures: each source pixel becomes a square block.
#include "bitmap/image_enlargement.h"

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace velmora::bitmap {
namespace {

constexpr uint64_t kLargestSide = std::numeric_limits<int32_t>::max();

bool Valid(const Image& image) {
  return image.width >= 0 && image.height >= 0 &&
         image.pixels.size() ==
             static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
}

bool SidesFit(const Image& image, uint64_t multiple) {
  return static_cast<uint64_t>(image.width) * multiple <= kLargestSide &&
         static_cast<uint64_t>(image.height) * multiple <= kLargestSide;
}

}  // namespace

int32_t FittingMultiple(const Image& image, int32_t multiple, uint64_t max_pixels) {
  if (image.width <= 0 || image.height <= 0) return 1;
  const uint64_t pixels = static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
  for (int32_t m = multiple; m > 1; --m) {
    const uint64_t square = static_cast<uint64_t>(m) * static_cast<uint64_t>(m);
    // Divided rather than multiplied, so that no product can wrap.
    if (pixels <= max_pixels / square && SidesFit(image, static_cast<uint64_t>(m))) return m;
  }
  return 1;
}

Image EnlargedImage(const Image& image, int32_t multiple) {
  if (multiple < 1) throw std::invalid_argument("An enlargement is by 1 or more");
  if (!Valid(image)) throw std::invalid_argument("The image's pixels do not match its size");
  if (multiple == 1) return image;
  const uint64_t m = static_cast<uint64_t>(multiple);
  if (!SidesFit(image, m)) throw std::length_error("The enlarged image is too wide or tall");
  const uint64_t width = static_cast<uint64_t>(image.width) * m;
  const uint64_t height = static_cast<uint64_t>(image.height) * m;
  if (height != 0 && width > std::numeric_limits<size_t>::max() / sizeof(uint32_t) / height)
    throw std::length_error("The enlarged image is too large for memory");
  Image enlarged;
  enlarged.width = static_cast<int32_t>(width);
  enlarged.height = static_cast<int32_t>(height);
  enlarged.pixels.resize(static_cast<size_t>(width * height));
  size_t at = 0;
  for (int32_t y = 0; y < image.height; ++y) {
    const size_t row_start = at;
    for (int32_t x = 0; x < image.width; ++x) {
      const uint32_t pixel = image.At(x, y);
      for (uint64_t i = 0; i < m; ++i) enlarged.pixels[at++] = pixel;
    }
    // The other rows of the block repeat the one just made.
    for (uint64_t i = 1; i < m; ++i) {
      for (size_t j = 0; j < static_cast<size_t>(width); ++j)
        enlarged.pixels[at++] = enlarged.pixels[row_start + j];
    }
  }
  return enlarged;
}

Image EnlargedWithin(const Image& image, int32_t multiple, uint64_t max_pixels) {
  return EnlargedImage(image, FittingMultiple(image, multiple, max_pixels));
}

}  // namespace velmora::bitmap

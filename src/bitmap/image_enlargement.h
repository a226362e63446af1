// Enlarging a picture by a whole multiple, pixel by pixel, so that pixel art stays sharp on a
// screen that is scaled up.
#pragma once

#include <cstdint>

#include "bitmap/image.h"

namespace velmora::bitmap {

// The largest multiple from 1 to `multiple` by which `image` can be enlarged and hold at most
// `max_pixels` pixels (and stay within 32-bit sizes); 1 when even twice is too large, so a picture
// is never made smaller.
int32_t FittingMultiple(const Image& image, int32_t multiple, uint64_t max_pixels);

// Each pixel of `image` as a `multiple` x `multiple` block. Throws std::invalid_argument for a
// multiple below 1 or an image whose pixels do not match its size, and std::length_error when the
// enlarged image would not fit 32-bit sizes or memory's addresses.
Image EnlargedImage(const Image& image, int32_t multiple);

// `image` enlarged by the largest multiple up to `multiple` that keeps it within `max_pixels`.
Image EnlargedWithin(const Image& image, int32_t multiple, uint64_t max_pixels);

}  // namespace velmora::bitmap

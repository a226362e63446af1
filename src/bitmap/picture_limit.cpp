// The picture size limit's arithmetic.
#include "bitmap/picture_limit.h"

#include <algorithm>

namespace velmora::bitmap {

uint64_t LargestPicturePixels(int32_t screen_width, int32_t screen_height) {
  const uint64_t width = static_cast<uint64_t>(std::max(screen_width, kSmallestSaverWidth));
  const uint64_t height = static_cast<uint64_t>(std::max(screen_height, kSmallestSaverHeight));
  return kScreensOfPicture * width * height;
}

}  // namespace velmora::bitmap

// The measured run's background picture.
#include "saver_costs/background_picture.h"

#include <cstdint>
#include <vector>

namespace saver_costs {

velmora::bitmap::Image Background(int width, int height) {
  velmora::bitmap::Image picture{width, height,
                                 std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] =
        (i % static_cast<size_t>(width) < static_cast<size_t>(width) / 2 + 1) ? 0x3050A0 : 0x102040;
  return picture;
}

}  // namespace saver_costs

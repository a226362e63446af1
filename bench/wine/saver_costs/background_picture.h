// The background picture the measured run's rows lay, resting or drifting.
#pragma once

#include "bitmap/image.h"

namespace saver_costs {

// A picture of two colours in vertical halves, so that a drift moves edges across the screen.
velmora::bitmap::Image Background(int width, int height);

}  // namespace saver_costs

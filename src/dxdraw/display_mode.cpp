// Fall-back display mode choice.
#include "dxdraw/display_mode.h"

#include <tuple>

namespace velmora::dxdraw {

std::optional<DisplayMode> ChooseFallbackMode(const std::vector<DisplayMode>& available,
                                              const DisplayMode& wanted) {
  std::optional<DisplayMode> best;
  auto same_ratio = [&](const DisplayMode& mode) {
    return static_cast<int64_t>(mode.width) * wanted.height ==
           static_cast<int64_t>(mode.height) * wanted.width;
  };
  // Lower sorts first: same ratio before other ratios, then the smaller area, then narrower.
  auto rank = [&](const DisplayMode& mode) {
    return std::make_tuple(same_ratio(mode) ? 0 : 1, static_cast<int64_t>(mode.width) * mode.height,
                           mode.width);
  };
  for (const DisplayMode& mode : available) {
    if (mode.bit_count != wanted.bit_count) continue;
    if (mode.width < wanted.width || mode.height < wanted.height) continue;
    if (mode.width == wanted.width && mode.height == wanted.height) continue;
    if (!best || rank(mode) < rank(*best)) best = mode;
  }
  return best;
}

std::string DisplayModeError(const DisplayMode& wanted) {
  return "Display mode cannot be changed (" + std::to_string(wanted.width) + "x" +
         std::to_string(wanted.height) + " " + std::to_string(wanted.bit_count) + "bit)";
}

}  // namespace velmora::dxdraw

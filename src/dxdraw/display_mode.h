// The kinds of display a device is opened as, and choosing the full-screen display mode when the
// one asked for is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::dxdraw {

// Fixed when the device is opened: in its window, or full screen in an exclusive display mode.
enum class DisplayKind { Windowed, FullScreen };

struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bit_count = 0;
  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The smallest mode of the wanted bit count that is at least as large on both axes and
// larger on one, preferring those of the same aspect ratio; nothing when none qualifies.
std::optional<DisplayMode> ChooseFallbackMode(const std::vector<DisplayMode>& available,
                                              const DisplayMode& wanted);

// "Display mode cannot be changed (800x600 16bit)"
std::string DisplayModeError(const DisplayMode& wanted);

}  // namespace velmora::dxdraw

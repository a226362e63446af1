// How large a picture file the saver takes, from the screen it shows pictures on.
#pragma once

#include <cstdint>

namespace velmora::bitmap {

// The full-screen saver's display mode; the clock never draws on less.
inline constexpr int32_t kSmallestSaverWidth = 800, kSmallestSaverHeight = 600;

// Clock pictures are drawn unscaled on a back surface no larger than the screen, so a picture
// beyond the screen's size never shows whole. The background is tiled and drifts: a picture
// somewhat larger than the screen shows new parts as it moves, so four screens' worth of pixels
// are taken, and no more, since each pixel costs memory twice over (the decoded picture and its
// surface) in a 32-bit process.
inline constexpr uint64_t kScreensOfPicture = 4;

// The largest picture, in pixels, for a screen of this size (at least the display mode).
uint64_t LargestPicturePixels(int32_t screen_width, int32_t screen_height);

// The saver's built-in pictures are a few pixels each.
inline constexpr uint64_t kLargestBuiltinPicturePixels = 64 * 64;

}  // namespace velmora::bitmap

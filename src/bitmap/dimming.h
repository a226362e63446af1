// Dimming pictures and colours to a share of their brightness, without letting a dark pixel fall
// to the value the display's format stores as black, which the clock's pictures draw as
// transparent.
#pragma once

#include <cstdint>

#include "base/colour.h"
#include "bitmap/image.h"

namespace velmora::bitmap {

// The brightness the saver draws at, in percent: the settings file's value is taken within these.
inline constexpr int32_t kDimmestPercent = 10;
inline constexpr int32_t kFullPercent = 100;

constexpr int32_t ClampedBrightness(int32_t percent) {
  return percent < kDimmestPercent ? kDimmestPercent
                                   : (percent > kFullPercent ? kFullPercent : percent);
}

// The smallest 8-bit value of each channel that a pixel format keeps apart from 0: a channel of
// 5 bits drops the low three bits, so it needs 8. Every channel at 1 (8 bits or more) by default.
struct ChannelFloor {
  uint8_t red = 1;
  uint8_t green = 1;
  uint8_t blue = 1;
  friend bool operator==(const ChannelFloor&, const ChannelFloor&) = default;
};

// From the channels' bit counts; a count of 0 (no such mask: a palette) is taken as 8 bits.
ChannelFloor FloorOfChannelBits(int red_bits, int green_bits, int blue_bits);
// From a format's channel masks, as DirectDraw gives them.
ChannelFloor FloorOfMasks(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);

// Each channel at `percent` (clamped to 10-100) of its value, rounded half up: 255 at 50 is 128.
// Black stays black, and a channel that the format shows (at or above its floor) stays at least at
// its floor, so a pixel the format shows never becomes the black that pictures are keyed on; a
// channel below its floor is dimmed like any other. At 100 every colour is the same. Pixels are
// 0x00RRGGBB; the top byte is kept.
uint32_t DimmedPixel(uint32_t pixel, int32_t percent, ChannelFloor floor = {});
Colour DimmedColour(Colour colour, int32_t percent, ChannelFloor floor = {});
// Every pixel of `image` so.
Image Dimmed(Image image, int32_t percent, ChannelFloor floor = {});

}  // namespace velmora::bitmap

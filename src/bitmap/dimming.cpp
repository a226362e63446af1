// Dimming channel by channel, with each format's floor kept for pixels it shows.
#include "bitmap/dimming.h"

#include <array>
#include <bit>

namespace velmora::bitmap {
namespace {

uint8_t FloorOfBits(int bits) {
  // A count of 0 would shift by 8 and narrow 256 to a floor of 0, and one above 8 would shift by a
  // negative amount, so both get 1. In between, 6 bits give 1 << 2 = 4.
  if (bits <= 0 || bits >= 8) return 1;
  return static_cast<uint8_t>(1u << (8 - bits));
}

uint8_t DimmedChannel(uint8_t value, int32_t percent) {
  // Adding 50 makes the truncating division round half up: 25 at 50 is 1300 / 100 = 13. With
  // percent already clamped, the result never exceeds the value.
  return static_cast<uint8_t>((value * percent + 50) / 100);
}

}  // namespace

ChannelFloor FloorOfChannelBits(int red_bits, int green_bits, int blue_bits) {
  return {FloorOfBits(red_bits), FloorOfBits(green_bits), FloorOfBits(blue_bits)};
}

ChannelFloor FloorOfMasks(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
  return FloorOfChannelBits(std::popcount(red_mask), std::popcount(green_mask),
                            std::popcount(blue_mask));
}

Colour DimmedColour(Colour colour, int32_t percent, ChannelFloor floor) {
  percent = ClampedBrightness(percent);
  if (percent == kFullPercent) return colour;
  const std::array<uint8_t, 3> before = {colour.red, colour.green, colour.blue};
  const std::array<uint8_t, 3> floors = {floor.red, floor.green, floor.blue};
  std::array<uint8_t, 3> after{};
  for (size_t i = 0; i < 3; ++i) {
    // With a floor of 8, a channel of 10 at 50 percent comes to 5 and is lifted back to 8, while
    // one of 7 comes to 4 and stays there.
    after[i] = DimmedChannel(before[i], percent);
    // A channel the format shows keeps showing, so no pixel shown becomes the colour key.
    if (before[i] >= floors[i] && after[i] < floors[i]) after[i] = floors[i];
  }
  return {after[0], after[1], after[2]};
}

uint32_t DimmedPixel(uint32_t pixel, int32_t percent, ChannelFloor floor) {
  const Colour dimmed =
      DimmedColour({static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                    static_cast<uint8_t>(pixel)},
                   percent, floor);
  // The three channels fill only the low 24 bits, so the top byte comes from the source pixel.
  return (pixel & 0xFF000000u) | static_cast<uint32_t>(dimmed.red) << 16 |
         static_cast<uint32_t>(dimmed.green) << 8 | dimmed.blue;
}

Image Dimmed(Image image, int32_t percent, ChannelFloor floor) {
  if (ClampedBrightness(percent) == kFullPercent) return image;
  for (uint32_t& pixel : image.pixels) pixel = DimmedPixel(pixel, percent, floor);
  return image;
}

}  // namespace velmora::bitmap

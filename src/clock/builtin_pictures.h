// The saver's three built-in pictures, the dots of the hands and the centre: packed 4-bit
// device-independent bitmaps (info header, 16-colour table, bottom-up rows), the bitmap of a .bmp
// file without its file header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::clock {

// Named after what they show; their own names are "plupp.bmp", "plupp1.bmp" and "plupp0.bmp".
enum class BuiltinPicture {
  GreenDot = 0,   // 5 x 5: second hand and centre
  YellowDot = 1,  // 5 x 5: minute hand
  RedDot = 2,     // 5 x 5: hour hand
};

inline constexpr std::size_t kBuiltinPictureCount = 3;

// The item's bitmap bytes, alive for the whole program.
std::span<const uint8_t> BuiltinPictureBytes(BuiltinPicture item);

// The item's own name: "plupp.bmp", "plupp1.bmp", "plupp0.bmp".
std::string_view BuiltinPictureName(BuiltinPicture item);

}  // namespace velmora::clock

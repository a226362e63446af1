// The saver's four built-in pictures: packed 4-bit device-independent bitmaps (info header,
// 16-colour table, bottom-up rows), the bitmap of a .bmp file without its file header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Items of the saver's image list, in list order.
// Named after what they show; their names in the list are "nop", "plupp.bmp", "plupp1.bmp" and
// "plupp0.bmp".
enum class BuiltinPicture {
  BackgroundHolder = 0,  // 1 x 1 black: holder of the background picture
  GreenDot = 1,          // 5 x 5: second hand and centre
  YellowDot = 2,         // 5 x 5: minute hand
  RedDot = 3,            // 5 x 5: hour hand
};

inline constexpr std::size_t kBuiltinPictureCount = 4;

// The item's bitmap bytes, alive for the whole program.
std::span<const uint8_t> BuiltinPictureBytes(BuiltinPicture item);

// The item's name in the image list: "nop", "plupp.bmp", "plupp1.bmp", "plupp0.bmp".
std::string_view BuiltinPictureName(BuiltinPicture item);

}  // namespace velmora

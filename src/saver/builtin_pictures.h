// The saver's four built-in pictures: packed 4-bit device-independent bitmaps (info header,
// 16-colour table, bottom-up rows), the bitmap of a .bmp file without its file header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Items of the saver's image list, in list order.
enum class BuiltinPicture {
  Nop = 0,     // 1 x 1 black: holder of the background picture
  Plupp = 1,   // 5 x 5 green dot: second hand and centre
  Plupp1 = 2,  // 5 x 5 yellow dot: minute hand
  Plupp0 = 3,  // 5 x 5 red dot: hour hand
};

inline constexpr std::size_t kBuiltinPictureCount = 4;

// The item's bitmap bytes, alive for the whole program.
std::span<const uint8_t> BuiltinPictureBytes(BuiltinPicture item);

// The item's name in the image list: "nop", "plupp.bmp", "plupp1.bmp", "plupp0.bmp".
std::string_view BuiltinPictureName(BuiltinPicture item);

}  // namespace velmora

// Names of the saver's built-in pictures, as the tests and traces print them.
#include "clock/builtin_pictures.h"

#include <array>

namespace velmora::clock {

std::string_view BuiltinPictureName(BuiltinPicture item) {
  static constexpr std::array<std::string_view, kBuiltinPictureCount> kNames = {
      "plupp.bmp", "plupp1.bmp", "plupp0.bmp"};
  return kNames.at(static_cast<size_t>(item));
}

}  // namespace velmora::clock

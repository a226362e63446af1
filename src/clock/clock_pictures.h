// The clock's sixteen pictures by role, and loading them after every (re)initialisation of the
// display: files from the "pict" folder beside the program, with built-in dots and Roman text as
// fall-backs.
#pragma once

#include <string>

#include "clock/builtin_pictures.h"

namespace velmora::clock {

// A picture's role, which is also its index among the saver's picture surfaces: the centre and the
// numerals share their index with FaceSurfaces (0 and 1 to 12), then come the three hands.
enum class ClockPicture : int {
  Centre = 0,  // FaceSurfaces[0]; numeral n is FacePicture(n)
  Second = 13,
  Minute = 14,
  Hour = 15,
};

inline constexpr int kClockPictureCount = 16;

// The picture of FaceSurfaces[index], index 0 to 12.
constexpr ClockPicture FacePicture(int index) {
  return static_cast<ClockPicture>(index);
}

// What loading needs of the display layer. Each load re-makes the picture's surface at the
// picture's size and throws (std::exception) when it cannot, leaving the surface as it was.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // `path` is the module folder joined with a relative name such as "pict/s.bmp".
  virtual void LoadSurfaceFile(ClockPicture picture, const std::wstring& path) = 0;
  virtual void LoadSurfaceImage(ClockPicture picture, BuiltinPicture item) = 0;
};

// Loads all sixteen pictures. `module_folder` ends with its separator. False when a numeral file
// failed: the numerals are then to be drawn as text. A failing built-in load is not caught: it
// ends this run, and the next one starts over.
bool LoadClockPictures(PictureLoader& loader, const std::wstring& module_folder);

}  // namespace velmora::clock

// Loading the clock's pictures into its surfaces after every (re)initialisation of the display:
// files from the "pict" folder beside the program, with built-in dots and Roman text as fall-backs.
#pragma once

#include <string>

#include "saver/builtin_pictures.h"
#include "saver/clock_surfaces.h"

namespace velmora {

// What loading needs of the display layer. Each load re-makes the surface at the picture's size
// and throws (std::exception) when it cannot, leaving the surface as it was.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // `path` is the module folder joined with a relative name such as "pict/s.bmp".
  virtual void LoadSurfaceFile(ClockSurface surface, const std::wstring& path) = 0;
  virtual void LoadSurfaceImage(ClockSurface surface, BuiltinPicture item) = 0;
};

// Loads all sixteen surfaces. `module_folder` ends with its separator. `pictures` is cleared when a
// numeral file fails and is never set here, so text numerals stay until the saver closes.
// A failing built-in load is not caught: it ends this run, and the next restore starts over.
void RestoreClockPictures(PictureLoader& loader, const std::wstring& module_folder, bool& pictures);

}  // namespace velmora

// Reading back what was drawn in a window of this process, and writing it as a BMP file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace preview_test {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> colours;  // rows top-down
  COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// The client area of `window`, from its own device context.
Pixels CaptureClientArea(HWND window);
// A rectangle of the screen as a person sees it.
Pixels CaptureScreenRect(const RECT& rect);

// Writes <folder>/<name>.bmp, the folder being the --screenshots= option of the test run or
// else "screenshots" beside the test executable.
void SaveBitmap(const std::string& name, const Pixels& pixels);

}  // namespace preview_test

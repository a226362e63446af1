// Reading back what was drawn in a window, a device context or on the screen, and writing it as
// a BMP file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test_support {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> colours;  // rows top-down
  COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// width x height pixels from the top-left corner of a device context.
Pixels CaptureDC(HDC source, int width, int height);
// The client area of `window`, from its own device context.
Pixels CaptureClientArea(HWND window);
// A rectangle of the screen as a person sees it.
Pixels CaptureScreenRect(const RECT& rect);

// Writes <folder>/<name>.bmp, the folder being the --screenshots= option of the test run or
// else "screenshots" beside the test executable.
void SaveBitmap(const std::string& name, const Pixels& pixels);

}  // namespace test_support

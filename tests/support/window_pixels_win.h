// Reading back what was drawn in a window, a device context or on the screen, counting its
// pixels, and writing it as a BMP file.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> colours;  // rows top-down

  // CLR_INVALID outside the picture, which equals no colour a pixel has.
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    return colours[static_cast<size_t>(y) * width + x];
  }
  RECT Area() const { return {0, 0, width, height}; }
  // How many pixels of `area` `counts` accepts (those outside the picture as CLR_INVALID).
  int Count(const RECT& area, const std::function<bool(COLORREF)>& counts) const;
  int Count(const RECT& area, COLORREF colour) const;
  // Every pixel of `area` is `colour`.
  bool All(const RECT& area, COLORREF colour) const;
  // Some pixel of `area` is not `colour`.
  bool AnyOtherThan(const RECT& area, COLORREF colour) const;

  bool operator==(const Pixels&) const = default;
};

// A 32-bit top-down bitmap in a memory device context, to draw into and read back.
class PixelCanvas {
 public:
  // Compatible with `like` (the screen when null).
  PixelCanvas(int width, int height, HDC like = nullptr);
  ~PixelCanvas();
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;

  HDC Dc() const { return memory_; }
  // What has been drawn so far.
  Pixels Read() const;

 private:
  int width_;
  int height_;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  void* bits_ = nullptr;
};

// width x height pixels from the top-left corner of a device context.
Pixels CaptureDC(HDC source, int width, int height);
// The client area of `window`, from its own device context.
Pixels CaptureClientArea(HWND window);
// A rectangle of the screen as a person sees it, in virtual-screen coordinates (every monitor).
Pixels CaptureScreenRect(const RECT& rect);

// Writes <folder>/<name>.bmp, the folder being the --screenshots= option of the test run or
// else "screenshots" beside the test executable. An empty picture writes nothing.
void SaveBitmap(const std::string& name, const Pixels& pixels);

}  // namespace test_support

// The preview's canvas on a GDI device context, and an off-screen bitmap with a canvas of its
// own (the screen snapshot of a timed preview).
#pragma once

#include <windows.h>

#include <memory>

#include "preview/preview_canvas.h"

namespace velmora::preview {

// Draws on a device context that someone else owns; leaves it with its own pen and brush.
class GdiCanvas : public PreviewCanvas {
 public:
  explicit GdiCanvas(HDC handle);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  HDC Handle() const { return handle_; }

  void FillRect(const Rect& rect, Colour colour) override;
  void SetPenColour(Colour colour) override;
  void MoveTo(Point at) override;
  void LineTo(Point to) override;

  // One stretched copy (SRCCOPY) of `source_rect` of `source` onto `rect` of this canvas.
  void CopyRect(const Rect& rect, HDC source, const Rect& source_rect);

 private:
  HDC handle_;
  HGDIOBJ original_pen_;
};

// A bitmap compatible with the screen, in a memory device context of its own. An empty or
// inside-out size gives a bitmap without pixels, on which drawing does nothing.
class GdiBitmap {
 public:
  GdiBitmap(int width, int height);
  ~GdiBitmap();
  GdiBitmap(const GdiBitmap&) = delete;
  GdiBitmap& operator=(const GdiBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  GdiCanvas& Canvas() { return *canvas_; }
  // For tests: a pixel of the bitmap.
  COLORREF PixelAt(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_bitmap_ = nullptr;
  std::unique_ptr<GdiCanvas> canvas_;
};

}  // namespace velmora::preview

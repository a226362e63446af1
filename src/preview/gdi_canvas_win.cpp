// GDI drawing for the preview: the device-context pen and brush keep us from creating and
// freeing a pen per colour on every frame.
#include "preview/gdi_canvas_win.h"

#include <algorithm>

#include "base/geometry_win.h"
#include "winui/win32_error.h"

namespace velmora::preview {
namespace {

COLORREF ToColorRef(Colour colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

GdiCanvas::GdiCanvas(HDC handle)
    : handle_(handle), original_pen_(SelectObject(handle, GetStockObject(DC_PEN))) {}

GdiCanvas::~GdiCanvas() {
  if (original_pen_) SelectObject(handle_, original_pen_);
}

void GdiCanvas::FillRect(const Rect& rect, Colour colour) {
  const RECT area = ToRECT(rect);
  SetDCBrushColor(handle_, ToColorRef(colour));
  ::FillRect(handle_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiCanvas::SetPenColour(Colour colour) {
  SetDCPenColor(handle_, ToColorRef(colour));
}

void GdiCanvas::MoveTo(Point at) {
  MoveToEx(handle_, at.x, at.y, nullptr);
}

void GdiCanvas::LineTo(Point to) {
  ::LineTo(handle_, to.x, to.y);
}

void GdiCanvas::CopyRect(const Rect& rect, HDC source, const Rect& source_rect) {
  StretchBlt(handle_, rect.left, rect.top, rect.Width(), rect.Height(), source, source_rect.left,
             source_rect.top, source_rect.Width(), source_rect.Height(), SRCCOPY);
}

GdiBitmap::GdiBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  HDC screen = GetDC(nullptr);
  memory_ = CreateCompatibleDC(screen);
  if (memory_ && width_ > 0 && height_ > 0) {
    bitmap_ = CreateCompatibleBitmap(screen, width_, height_);
  }
  ReleaseDC(nullptr, screen);
  if (!memory_) winui::ThrowLastError("CreateCompatibleDC");
  if (width_ > 0 && height_ > 0 && !bitmap_) {
    DeleteDC(memory_);
    winui::ThrowLastError("CreateCompatibleBitmap");
  }
  if (bitmap_) original_bitmap_ = SelectObject(memory_, bitmap_);
  canvas_ = std::make_unique<GdiCanvas>(memory_);
}

GdiBitmap::~GdiBitmap() {
  canvas_.reset();
  if (original_bitmap_) SelectObject(memory_, original_bitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  DeleteDC(memory_);
}

COLORREF GdiBitmap::PixelAt(int x, int y) const {
  return GetPixel(memory_, x, y);
}

}  // namespace velmora::preview

// Read-back of window and screen pixels through a 32-bit DIB section, and BMP output.
#include "support/window_pixels_win.h"

#include <filesystem>
#include <vector>

#include "support/bitmap_writer.h"
#include "support/command_line_option_win.h"

namespace test_support {
namespace {

Pixels CopyFrom(HDC source, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  PixelCanvas canvas(width, height, source);
  BitBlt(canvas.Dc(), 0, 0, width, height, source, left, top, SRCCOPY);
  return canvas.Read();
}

std::wstring ScreenshotFolder() {
  std::wstring folder = CommandLineOption(L"screenshots");
  if (folder.empty()) {
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    folder = module;
    folder = folder.substr(0, folder.find_last_of(L"\\/")) + L"\\screenshots";
  }
  return folder;
}

}  // namespace

int Pixels::Count(const RECT& area, const std::function<bool(COLORREF)>& counts) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += counts(At(x, y));
  return count;
}

int Pixels::Count(const RECT& area, COLORREF colour) const {
  return Count(area, [colour](COLORREF c) { return c == colour; });
}

bool Pixels::All(const RECT& area, COLORREF colour) const {
  return !AnyOtherThan(area, colour);
}

bool Pixels::AnyOtherThan(const RECT& area, COLORREF colour) const {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (At(x, y) != colour) return true;
  return false;
}

PixelCanvas::PixelCanvas(int width, int height, HDC like) : width_(width), height_(height) {
  HDC screen = like ? nullptr : GetDC(nullptr);
  HDC reference = like ? like : screen;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  memory_ = CreateCompatibleDC(reference);
  bitmap_ = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  old_bitmap_ = SelectObject(memory_, bitmap_);
  if (screen) ReleaseDC(nullptr, screen);
}

PixelCanvas::~PixelCanvas() {
  SelectObject(memory_, old_bitmap_);
  DeleteObject(bitmap_);
  DeleteDC(memory_);
}

Pixels PixelCanvas::Read() const {
  GdiFlush();
  Pixels pixels{width_, height_, std::vector<COLORREF>(static_cast<size_t>(width_) * height_)};
  const auto* p = static_cast<const unsigned char*>(bits_);
  for (size_t i = 0; i < pixels.colours.size(); ++i) {
    pixels.colours[i] = RGB(p[i * 4 + 2], p[i * 4 + 1], p[i * 4]);
  }
  return pixels;
}

Pixels CaptureDC(HDC source, int width, int height) {
  return CopyFrom(source, 0, 0, width, height);
}

Pixels CaptureClientArea(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  Pixels pixels = CopyFrom(dc, 0, 0, client.right, client.bottom);
  ReleaseDC(window, dc);
  return pixels;
}

Pixels CaptureScreenRect(const RECT& rect) {
  HDC screen = GetDC(nullptr);
  Pixels pixels =
      CopyFrom(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  ReleaseDC(nullptr, screen);
  return pixels;
}

void SaveBitmap(const std::string& name, const Pixels& pixels) {
  if (pixels.colours.empty()) return;
  const std::wstring folder = ScreenshotFolder();
  CreateDirectoryW(folder.c_str(), nullptr);
  std::vector<uint32_t> rgb;
  rgb.reserve(pixels.colours.size());
  for (COLORREF colour : pixels.colours) {
    rgb.push_back(static_cast<uint32_t>(GetRValue(colour)) << 16 |
                  static_cast<uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour));
  }
  test_support::WriteBitmapFile(
      std::filesystem::path(folder + L"\\" + std::wstring(name.begin(), name.end()) + L".bmp")
          .string(),
      pixels.width, pixels.height, rgb);
}

}  // namespace test_support

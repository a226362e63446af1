// Read-back of window and screen pixels through a 32-bit DIB section, and BMP output.
#include "support/window_pixels_win.h"

#include <shellapi.h>

#include <filesystem>
#include <vector>

#include "support/bitmap_writer.h"

namespace test_support {
namespace {

Pixels CopyFrom(HDC source, int left, int top, int width, int height) {
  Pixels pixels;
  if (width <= 0 || height <= 0) return pixels;
  pixels.width = width;
  pixels.height = height;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const unsigned char*>(bits);
  pixels.colours.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.colours.size(); ++i) {
    pixels.colours[i] = RGB(p[i * 4 + 2], p[i * 4 + 1], p[i * 4]);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

std::wstring ScreenshotFolder() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring folder;
  const std::wstring prefix = L"--screenshots=";
  for (int i = 1; i < count; ++i) {
    const std::wstring argument = arguments[i];
    if (argument.rfind(prefix, 0) == 0) folder = argument.substr(prefix.size());
  }
  LocalFree(arguments);
  if (folder.empty()) {
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    folder = module;
    folder = folder.substr(0, folder.find_last_of(L"\\/")) + L"\\screenshots";
  }
  return folder;
}

}  // namespace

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

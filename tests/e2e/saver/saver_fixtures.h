// Files the saver's end-to-end tests put beside Velmora.scr: the settings file and bitmaps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"

namespace saver_e2e {

// "key=value" lines of the SETTINGS section, e.g. {"fullscreen=1", "fps=1"}.
inline void WriteSettings(const e2e::Sandbox& sandbox, const std::vector<std::string>& lines) {
  std::string text = "[SETTINGS]\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  sandbox.WriteFile(L"Velmora.ini", text);
}

// A 24-bit bottom-up .bmp of width x height whose pixel (x, y) is colour(x, y) (a COLORREF).
template <class Colour>
std::string BitmapFile(int width, int height, Colour colour) {
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t image_size = stride * static_cast<uint32_t>(height);
  std::string bytes(54 + image_size, '\0');
  auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      const size_t at =
          54 + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) * 3;
      bytes[at] = static_cast<char>(GetBValue(c));
      bytes[at + 1] = static_cast<char>(GetGValue(c));
      bytes[at + 2] = static_cast<char>(GetRValue(c));
    }
  }
  return bytes;
}

// The saver's window once it covers the screen; nullptr on time-out.
inline HWND WaitForSaverWindow(const e2e::Process& saver, DWORD timeout_ms = 15000) {
  return saver.WaitForWindow(
      [](HWND window) {
        RECT area;
        GetWindowRect(window, &area);
        return area.right - area.left >= GetSystemMetrics(SM_CXSCREEN) &&
               area.bottom - area.top >= GetSystemMetrics(SM_CYSCREEN);
      },
      timeout_ms);
}

}  // namespace saver_e2e

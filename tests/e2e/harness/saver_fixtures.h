// Files the saver's end-to-end tests put beside Velmora.scr (the settings file and bitmaps), and
// the saver's window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "support/bitmap_writer.h"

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
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      pixels.push_back(static_cast<uint32_t>(GetRValue(c)) << 16 |
                       static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c));
    }
  }
  const std::vector<uint8_t> bytes = test_support::BitmapFileBytes(width, height, pixels);
  return std::string(bytes.begin(), bytes.end());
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

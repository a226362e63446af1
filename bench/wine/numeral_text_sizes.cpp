// Measured once under Wine, for the wear map (bench/wear_map.cpp): the pixels that each Roman
// numeral lights as the saver writes it at 96 dpi, on a clock display of the saver's own (its
// canvas font and text path), over black. Prints the table that bench/numeral_text.h keeps.
//   tests/wine/wine-run build/win64/bench/numeral_text_sizes.exe > bench/numeral_text.h
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "clock/face_geometry.h"
#include "saver/clock_display_win.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
// Where each numeral is written: room on every side for glyphs that overhang their cell.
constexpr velmora::Point kAt = {40, 40};

struct Lit {
  std::vector<std::string> rows;  // '#' lit, '.' black, from the box's top-left
  int left = 0, top = 0;          // the box's corner from the text's top-left corner
  int count = 0;
};

Lit ReadLit(velmora::dxdraw::TDirectDrawSurface& back) {
  HDC canvas = back.SurfaceCanvas();
  int left = kWidth, top = kHeight, right = -1, bottom = -1;
  std::vector<std::string> all(kHeight, std::string(kWidth, '.'));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((GetPixel(canvas, x, y) & 0xFFFFFF) != 0) {
        all[y][x] = '#';
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  back.ReleaseCanvas();
  Lit lit;
  if (right < 0) return lit;
  lit.left = left - kAt.x;
  lit.top = top - kAt.y;
  for (int y = top; y <= bottom; ++y) {
    lit.rows.push_back(all[y].substr(left, right - left + 1));
    for (char c : lit.rows.back()) lit.count += c == '#';
  }
  return lit;
}

}  // namespace

int main() {
  test_support::HostWindow host(kWidth, kHeight, {.title = L"Numeral text"});
  // A folder with no pictures: the numerals are text, as the wear map draws them.
  velmora::saver::ClockDisplay display(host.Handle(), L"C:\\velmora-no-pictures\\");
  display.Window().FitParent();
  display.Open();
  test_support::PumpWaitingMessages();
  if (!display.NewFrame().draw) {
    std::fprintf(stderr, "numeral_text_sizes: the display draws no frame\n");
    return 1;
  }
  std::printf(
      "// The pixels each Roman numeral of the clock lights as the saver writes it at 96 dpi, "
      "white\n"
      "// on black: the text's extent as the saver's canvas font measures it, and the box of its "
      "lit\n"
      "// pixels from the text's top-left corner, row by row ('#' lit). Measured once under Wine, "
      "on a\n"
      "// clock display of the saver's own, by\n"
      "//   tests/wine/wine-run build/win64/bench/numeral_text_sizes.exe > bench/numeral_text.h\n"
      "// (bench/wine/numeral_text_sizes.cpp); for the wear map, bench/wear_map.cpp.\n"
      "#pragma once\n\n"
      "#include <array>\n\n"
      "namespace wear_map {\n\n"
      "struct NumeralText {\n"
      "  const char* text;\n"
      "  int extent_width, extent_height;\n"
      "  int lit_left, lit_top;  // the lit box's corner from the text's top-left corner\n"
      "  int lit_count;\n"
      "  const char* lit_rows[24];\n"
      "};\n\n"
      "// One line a row of pixels.\n// clang-format off\n"
      "inline constexpr std::array<NumeralText, 12> kNumeralTexts = {{\n");
  for (int i = 1; i <= 12; ++i) {
    const std::string text(velmora::clock::RomanNumeral(i));
    display.FillSurface();
    display.WriteText(kAt, text);
    velmora::dxdraw::TDirectDrawSurface& back = display.Device().BackSurface();
    const SIZE extent = back.TextExtent(std::wstring(text.begin(), text.end()));
    const Lit lit = ReadLit(back);
    if (lit.rows.size() > 24) {
      std::fprintf(stderr, "numeral_text_sizes: %s lights more than 24 rows\n", text.c_str());
      return 1;
    }
    std::printf("    {\"%s\", %ld, %ld, %d, %d, %d,\n     {", text.c_str(), extent.cx, extent.cy,
                lit.left, lit.top, lit.count);
    for (std::size_t row = 0; row < lit.rows.size(); ++row)
      std::printf("%s\"%s\"", row ? ",\n      " : "", lit.rows[row].c_str());
    std::printf("}},\n");
  }
  std::printf("}};\n// clang-format on\n\n}  // namespace wear_map\n");
  display.Close();
  return 0;
}

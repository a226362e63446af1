// Reading "FPS: n" off a screenshot: the white pixels of the corner are compared with the
// white pixels of candidate texts drawn in the saver's font, one digit at a time.
#include "e2e/harness/frame_rate_readout.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Room for "FPS: " and more digits than any rate has.
constexpr int kWidth = 160;
constexpr int kHeight = 24;
constexpr COLORREF kTextColour = RGB(255, 255, 255);

// Which pixels of the corner are text: one flag per pixel, rows top-down.
using Mask = std::vector<bool>;

// Which pixels of the corner of `shot` are lit in the text's colour.
Mask CornerOf(const Screenshot& shot) {
  Mask mask(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      mask[static_cast<size_t>(y) * kWidth + x] = shot.At(x, y) == kTextColour;
  return mask;
}

// Draws texts as the saver's canvas does: MS Sans Serif of 10 points, default quality.
class TextRenderer {
 public:
  TextRenderer() : canvas_(kWidth, kHeight) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    old_font_ = SelectObject(canvas_.Dc(), font_);
    SetTextColor(canvas_.Dc(), kTextColour);
    SetBkMode(canvas_.Dc(), TRANSPARENT);
  }
  ~TextRenderer() {
    SelectObject(canvas_.Dc(), old_font_);
    DeleteObject(font_);
  }
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text's pixels, and how far its advance reaches.
  Mask Draw(const std::wstring& text, int* advance) {
    HDC dc = canvas_.Dc();
    const RECT all = {0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    *advance = size.cx;
    return CornerOf(canvas_.Read());
  }

 private:
  test_support::PixelCanvas canvas_;
  HFONT font_ = nullptr;
  HGDIOBJ old_font_ = nullptr;
};

// The two masks agree on the columns before `columns`.
bool SameBefore(const Mask& a, const Mask& b, int columns) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < columns && x < kWidth; ++x) {
      const size_t at = static_cast<size_t>(y) * kWidth + x;
      if (a[at] != b[at]) return false;
    }
  return true;
}

}  // namespace

std::optional<int> ReadFrameRate(const Screenshot& shot) {
  if (shot.width < kWidth || shot.height < kHeight) return std::nullopt;
  const Mask corner = CornerOf(shot);
  TextRenderer renderer;
  std::wstring text = L"FPS: ";
  int advance = 0;
  Mask drawn = renderer.Draw(text, &advance);
  if (!SameBefore(corner, drawn, advance)) return std::nullopt;
  // A digit is taken when the corner agrees with the text so far and that digit; the text is
  // whole when no digit follows and nothing more of the corner is lit.
  for (;;) {
    bool extended = false;
    for (wchar_t digit = L'0'; digit <= L'9' && !extended; ++digit) {
      int candidate_advance = 0;
      const Mask candidate = renderer.Draw(text + digit, &candidate_advance);
      if (SameBefore(corner, candidate, candidate_advance)) {
        text += digit;
        drawn = candidate;
        extended = true;
      }
    }
    if (!extended) break;
  }
  if (text.size() == 5 || !SameBefore(corner, drawn, kWidth)) return std::nullopt;
  return std::stoi(text.substr(5));
}

int SettledFrameRate(DWORD first_ms) {
  std::optional<int> first;
  WaitUntil(
      [&] {
        first = ReadFrameRate(CaptureScreen());
        return first.value_or(0) > 0;
      },
      first_ms);
  if (first.value_or(0) == 0) return 0;
  std::vector<int> readings;
  for (int i = 0; i < 6; ++i) {
    Sleep(500);
    if (const auto rate = ReadFrameRate(CaptureScreen())) readings.push_back(*rate);
  }
  if (readings.empty()) return 0;
  std::sort(readings.begin(), readings.end());
  return readings[readings.size() / 2];
}

}  // namespace e2e

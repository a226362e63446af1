// Labels: one line of text on the form's face; a disabled label shows its text greyed, etched
// into the face.
#include "winui/controls/label.h"

#include "base/unicode.h"
#include "winui/controls/label_placement.h"

namespace velmora::winui {
namespace {

constexpr wchar_t kLabelClassName[] = L"VelmoraLabel";

}  // namespace

int TextWidth(HFONT font, std::string_view utf8) {
  const std::wstring text = velmora::Widen(utf8);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (old) SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

void Label::Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
                   bool right_aligned) {
  design_ = bounds;
  right_aligned_ = right_aligned;
  CreatePainted(parent, kLabelClassName, nullptr, id, bounds);
  SetText(caption);
}

void Label::EnabledChanged() {
  if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::FitToText() {
  if (!Handle()) return;
  RECT before;
  GetWindowRect(Handle(), &before);
  MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&before), 2);
  SetBounds(LabelBounds(design_, right_aligned_, TextWidth(Font(), Text())));
  // The face where a longer text stood shows through again.
  InvalidateRect(GetParent(Handle()), &before, TRUE);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::Paint(HDC dc) const {
  RECT area;
  GetClientRect(Handle(), &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  const std::wstring text = velmora::Widen(Text());
  HGDIOBJ old = Font() ? SelectObject(dc, Font()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  const UINT length = static_cast<UINT>(text.size());
  // Plain text output, measured as TextWidth measures: line-fitting routines may drop a
  // last character that fits only after rounding.
  SetTextAlign(dc, (right_aligned_ ? TA_RIGHT : TA_LEFT) | TA_TOP | TA_NOUPDATECP);
  const int x = right_aligned_ ? area.right - kLabelInkSlack : 0;
  if (Enabled()) {
    SetTextColor(dc, TextColour().value_or(GetSysColor(COLOR_WINDOWTEXT)));
    ExtTextOutW(dc, x, 0, ETO_CLIPPED, &area, text.c_str(), length, nullptr);
  } else {
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    ExtTextOutW(dc, x + 1, 1, ETO_CLIPPED, &area, text.c_str(), length, nullptr);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    ExtTextOutW(dc, x, 0, ETO_CLIPPED, &area, text.c_str(), length, nullptr);
  }
  if (old) SelectObject(dc, old);
}

}  // namespace velmora::winui

// Labels over the Win32 static control. A disabled static draws its text greyed.
#include "winui/controls/label.h"

#include "winui/text.h"

namespace winui {

int TextWidth(HFONT font, std::string_view utf8) {
  const std::wstring text = Widen(utf8);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (old) SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

void Label::Create(HWND parent, int id, const ControlBounds& bounds, std::string_view caption,
                   bool right_aligned) {
  design_ = bounds;
  right_aligned_ = right_aligned;
  CreateControl(parent, L"STATIC", (right_aligned ? SS_RIGHT : SS_LEFT) | SS_NOPREFIX, 0, id,
                bounds);
  SetText(caption);
}

void Label::SetText(std::string_view utf8) {
  Control::SetText(utf8);
  FitToText();
}

void Label::SetFont(HFONT font) {
  Control::SetFont(font);
  FitToText();
}

void Label::FitToText() {
  if (!Handle()) return;
  ControlBounds placed = design_;
  placed.width = TextWidth(Font(), Text());
  // Right-aligned labels grow to the left so the field beside them stays put.
  if (right_aligned_) placed.left = design_.left + design_.width - placed.width;
  SetBounds(placed);
  InvalidateRect(GetParent(Handle()), nullptr, TRUE);
}

}  // namespace winui

// A text label that sizes itself to its text, keeping its left or its right edge in place.
// Drawn by hand, on one line, so that its measured and its drawn width always agree.
#pragma once

#include "winui/controls/control.h"

namespace velmora::winui {

class Label : public PaintedControl {
 public:
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
              bool right_aligned);

 private:
  // A new text or font fits the width to the text; a new enabled state repaints it greyed or not.
  void TextChanged() override { FitToText(); }
  void FontChanged() override { FitToText(); }
  void EnabledChanged() override;
  void Paint(HDC dc) const override;
  void FitToText();

  velmora::Rect design_ = {};
  bool right_aligned_ = false;
};

// Width in pixels of `utf8` on one line in `font` (the system font when nullptr).
int TextWidth(HFONT font, std::string_view utf8);

}  // namespace velmora::winui

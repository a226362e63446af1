// A text label that sizes itself to its text, keeping its left or its right edge in place.
#pragma once

#include "winui/controls/control.h"

namespace winui {

class Label : public Control {
 public:
  void Create(HWND parent, int id, const ControlBounds& bounds, std::string_view caption,
              bool right_aligned);
  // Sets the text and fits the width to it.
  void SetText(std::string_view utf8);
  void SetFont(HFONT font);

 private:
  void FitToText();
  ControlBounds design_ = {};
  bool right_aligned_ = false;
};

// Width in pixels of `utf8` drawn in `font` (the system font when nullptr).
int TextWidth(HFONT font, std::string_view utf8);

}  // namespace winui

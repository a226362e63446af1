// A panel: a bevelled box with one centred line of text.
#pragma once

#include "winui/controls/control.h"

namespace velmora::winui {

class Panel : public PaintedControl {
 public:
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption);

 private:
  void TextChanged() override;
  void Paint(HDC dc) const override;
};

}  // namespace velmora::winui

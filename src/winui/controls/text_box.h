// A read-only box of text on several lines, wrapped at its width, with a vertical scroll bar
// where the text is longer than the box.
#pragma once

#include "winui/controls/control.h"

namespace velmora::winui {

class TextBox : public Control {
 public:
  // `lines` ends its lines with '\n'.
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view lines);
  void SetLines(std::string_view lines);
  // Scrolls by a page, down or up, as the Page Down and Page Up keys would with the focus here.
  void ScrollPage(bool down);
};

}  // namespace velmora::winui

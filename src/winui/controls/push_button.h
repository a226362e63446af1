// A push button; one per form may be the default button that Enter presses.
#pragma once

#include "winui/controls/control.h"

namespace velmora::winui {

class PushButton : public ClickableControl {
 public:
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
              bool default_button);
  int Id() const;
};

}  // namespace velmora::winui

// A check box whose click handler also runs when code changes its state.
#pragma once

#include "winui/controls/control.h"

namespace velmora::winui {

class CheckBox : public ClickableControl {
 public:
  // A box that `wraps` breaks its text into lines at word ends when one line does not fit; its
  // mark and first line keep to its top, where a one-line box has them.
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
              bool checked, bool wraps = false);
  bool Checked() const;
  // Runs the click handler when the state changes, as a user's click would.
  void SetChecked(bool checked);
};

}  // namespace velmora::winui

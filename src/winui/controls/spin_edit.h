// A number field: an edit box with up and down arrows at its right edge, stepping, clamping
// and refusing characters by the dialog's spin rules.
#pragma once

#include <cstdint>

#include "setup/spin_rules.h"
#include "winui/controls/control.h"

namespace winui {

class SpinEdit : public Control {
 public:
  ~SpinEdit() override;
  // `arrow_width`: width of the arrow buttons in pixels.
  void Create(HWND parent, int id, const ControlBounds& bounds, const velmora::SpinRange& range,
              int32_t value, int arrow_width);
  const velmora::SpinRange& Range() const { return range_; }
  // Clamps to the range and shows the value as decimal text.
  void SetValue(int32_t value);
  void SetEnabled(bool enabled);
  void SetFont(HFONT font);
  HWND ArrowsHandle() const { return arrows_; }

 private:
  static LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR id, DWORD_PTR data);
  void Step(bool up);
  void PlaceArrows();

  velmora::SpinRange range_;
  HWND arrows_ = nullptr;
  int arrow_width_ = 15;
  char32_t decimal_separator_ = U'.';
};

}  // namespace winui

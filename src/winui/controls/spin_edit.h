// A number field: an edit box with up and down arrows at its right edge. What typing, the arrows
// and leaving the field do to its text are the rules its owner gives it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "winui/controls/control.h"

namespace velmora::winui {

struct NumberFieldRules {
  int max_length = 0;  // characters the field holds; 0: no limit
  // Whether typing may put `character` into the field; anything else is refused with a beep.
  std::function<bool(char32_t character, char32_t decimal_separator)> accepts;
  // The text an arrow button or the Up/Down key leaves in place of `text`.
  std::function<std::string(const std::string& text, bool up)> stepped;
  // The text that replaces `text` when the field loses the focus; nothing leaves it as it is.
  std::function<std::optional<std::string>(const std::string& text)> after_focus_loss;
};

class SpinEdit : public Control {
 public:
  ~SpinEdit() override;
  // `arrow_width`: width of the arrow buttons in pixels.
  void Create(HWND parent, int id, const velmora::Rect& bounds, NumberFieldRules rules,
              int arrow_width);
  // For tests: the arrows' window.
  HWND ArrowsHandle() const { return arrows_; }

 private:
  static LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR id, DWORD_PTR data);
  // The arrows follow the field's enabled state and are placed for its font.
  void EnabledChanged() override;
  void FontChanged() override { PlaceArrows(); }
  void Step(bool up);
  void PlaceArrows();

  NumberFieldRules rules_;
  HWND arrows_ = nullptr;
  int arrow_width_ = 15;
  char32_t decimal_separator_ = U'.';
};

}  // namespace velmora::winui

// A check box whose click handler also runs when code changes its state.
#pragma once

#include <functional>

#include "winui/controls/control.h"

namespace winui {

class CheckBox : public Control {
 public:
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
              bool checked);
  bool Checked() const;
  // Runs the click handler when the state changes, as a user's click would.
  void SetChecked(bool checked);
  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }

 protected:
  void OnCommand(WORD notification) override;

 private:
  std::function<void()> on_click_;
};

}  // namespace winui

// A push button; one per form may be the default button that Enter presses.
#pragma once

#include <functional>

#include "winui/controls/control.h"

namespace winui {

class PushButton : public Control {
 public:
  void Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
              bool default_button);
  int Id() const;
  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }

 protected:
  void OnCommand(WORD notification) override;

 private:
  std::function<void()> on_click_;
};

}  // namespace winui

// HelpForm: the setup dialog's help, a small window owned by the dialog that keeps the dialog
// disabled while it shows, with the help's text and an OK button. Enter and Escape close it.
#pragma once

#include <string_view>

#include "setup/setup_layout.h"
#include "winui/controls/push_button.h"
#include "winui/controls/text_box.h"
#include "winui/form.h"

namespace velmora::setup {

class HelpForm : public winui::Form {
 public:
  // Made hidden, over `owner`, in the owner's font and scale.
  HelpForm(HWND owner, HFONT font, const LayoutScale& scale, std::string_view caption,
           std::string_view body);
  ~HelpForm() override;

  // Disables the owner and shows the window in front.
  void Show() override;
  // Enables the owner again, gives it the activation back, and closes the window.
  void Dismiss();

  bool PreTranslateMessage(MSG& msg) override;

  winui::TextBox HelpText;
  winui::PushButton OkButton;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void EnableOwner();

  HWND owner_;
};

}  // namespace velmora::setup

// HelpForm: the help window's controls, keys and its modality over the setup dialog.
#include "setup/help_form_win.h"

#include <string>

#include "setup/setup_texts.h"

namespace velmora::setup {

namespace {

enum ControlId : int {
  kHelpTextId = 201,
  kOkButtonId,
};

}  // namespace

HelpForm::HelpForm(HWND owner, HFONT font, const LayoutScale& scale, std::string_view caption,
                   std::string_view body)
    : owner_(owner) {
  winui::FormStyle style;
  style.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  style.ex_style = WS_EX_DLGMODALFRAME;
  style.client_width = scale.Apply(kHelpClientWidth);
  style.client_height = scale.Apply(kHelpClientHeight);
  style.caption = std::string(caption);
  style.centred = true;
  style.owner = owner;
  CreateFormWindow(style);
  HelpText.Create(Handle(), kHelpTextId, scale.Apply(help_layout::HelpText), body);
  OkButton.Create(Handle(), kOkButtonId, scale.Apply(help_layout::OkButton), kOkCaption, true);
  HelpText.SetFont(font);
  OkButton.SetFont(font);
  OkButton.SetOnClick([this] { Dismiss(); });
}

HelpForm::~HelpForm() {
  EnableOwner();
}

void HelpForm::Show() {
  // Disabled before this window shows, so that nobody sees the two windows both taking input.
  if (owner_) EnableWindow(owner_, FALSE);
  Form::Show();
  SetFocus(OkButton.Handle());
}

void HelpForm::EnableOwner() {
  if (owner_ && IsWindow(owner_) && !IsWindowEnabled(owner_)) EnableWindow(owner_, TRUE);
}

void HelpForm::Dismiss() {
  // The owner enabled before this window goes, so that the system activates it in its place.
  EnableOwner();
  if (Handle() && GetActiveWindow() == Handle() && owner_) SetActiveWindow(owner_);
  Close();
}

bool HelpForm::PreTranslateMessage(MSG& msg) {
  if (!Handle()) return false;
  if (msg.message == WM_KEYDOWN) {
    switch (msg.wParam) {
      case VK_RETURN:
      case VK_ESCAPE:
        // Taken before the text box, which as a multi-line edit would keep both keys.
        Dismiss();
        return true;
      case VK_NEXT:
      case VK_PRIOR:
        HelpText.ScrollPage(msg.wParam == VK_NEXT);
        return true;
    }
  }
  return IsDialogMessageW(Handle(), &msg) != FALSE;
}

LRESULT HelpForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const auto answer = winui::Control::DialogMessage(message, wparam, lparam, kOkButtonId))
    return *answer;
  switch (message) {
    case WM_CLOSE:
      Dismiss();
      return 0;
    case WM_DESTROY:
      EnableOwner();
      break;
  }
  return Form::HandleMessage(message, wparam, lparam);
}

}  // namespace velmora::setup

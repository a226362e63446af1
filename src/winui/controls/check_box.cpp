// Check boxes over the Win32 auto check box.
#include "winui/controls/check_box.h"

namespace velmora::winui {

void CheckBox::Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
                      bool checked, bool wraps) {
  CreateControl(parent, L"BUTTON",
                BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | (wraps ? BS_MULTILINE | BS_TOP : 0), 0, id,
                bounds);
  SetText(caption);
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CheckBox::Checked() const {
  return Handle() && SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  RunClickHandler();
}

}  // namespace velmora::winui

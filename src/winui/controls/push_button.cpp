// Push buttons over the Win32 button.
#include "winui/controls/push_button.h"

namespace velmora::winui {

void PushButton::Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption,
                        bool default_button) {
  CreateControl(parent, L"BUTTON",
                (default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | WS_GROUP, 0, id,
                bounds);
  SetText(caption);
}

int PushButton::Id() const {
  return GetDlgCtrlID(Handle());
}

}  // namespace velmora::winui

// Read-only text boxes over the Win32 multi-line edit control.
#include "winui/controls/text_box.h"

#include <string>

namespace velmora::winui {

void TextBox::Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view lines) {
  CreateControl(parent, L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                WS_EX_CLIENTEDGE, id, bounds);
  SetLines(lines);
}

void TextBox::SetLines(std::string_view lines) {
  // The edit control breaks lines only at carriage return and line feed together.
  std::string text;
  text.reserve(lines.size() + lines.size() / 32);
  for (char c : lines) {
    if (c == '\n') text += '\r';
    text += c;
  }
  SetText(text);
}

void TextBox::ScrollPage(bool down) {
  if (Handle()) SendMessageW(Handle(), EM_SCROLL, down ? SB_PAGEDOWN : SB_PAGEUP, 0);
}

}  // namespace velmora::winui

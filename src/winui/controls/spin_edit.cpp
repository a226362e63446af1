// Number fields: a subclassed edit control with an up-down control inside its right edge.
#include "winui/controls/spin_edit.h"

#include <commctrl.h>

#include "winui/system_library_win.h"
#include "winui/win32_error.h"

namespace velmora::winui {
namespace {

constexpr UINT_PTR kSubclassId = 1;

char32_t LocaleDecimalSeparator() {
  wchar_t separator[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1) return separator[0];
  return U'.';
}

}  // namespace

SpinEdit::~SpinEdit() {
  // A field exists only where its library was found.
  if (Handle() && IsWindow(Handle()))
    CommonControlsLibrary().RemoveWindowSubclass(Handle(), &SpinEdit::EditProc, kSubclassId);
}

void SpinEdit::Create(HWND parent, int id, const velmora::Rect& bounds, NumberFieldRules rules,
                      int arrow_width) {
  rules_ = std::move(rules);
  arrow_width_ = arrow_width;
  decimal_separator_ = LocaleDecimalSeparator();
  const CommonControlsCalls& common_controls = CommonControlsLibrary();
  INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_UPDOWN_CLASS};
  common_controls.InitCommonControlsEx(&classes);
  CreateControl(parent, L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP | WS_CLIPCHILDREN,
                WS_EX_CLIENTEDGE, id, bounds);
  if (rules_.max_length > 0) SendMessageW(Handle(), EM_LIMITTEXT, rules_.max_length, 0);
  // No buddy: the field does its own stepping, the arrows only report clicks.
  arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Handle(),
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!arrows_) ThrowLastError("CreateWindowExW");
  SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(-1000), 1000);
  SendMessageW(arrows_, UDM_SETPOS32, 0, 0);
  PlaceArrows();
  common_controls.SetWindowSubclass(Handle(), &SpinEdit::EditProc, kSubclassId, 0);
}

void SpinEdit::PlaceArrows() {
  RECT client;
  GetClientRect(Handle(), &client);
  SetWindowPos(arrows_, nullptr, client.right - arrow_width_, 0, arrow_width_, client.bottom,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(Handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, arrow_width_ + 1));
}

void SpinEdit::EnabledChanged() {
  if (arrows_) EnableWindow(arrows_, Enabled() ? TRUE : FALSE);
}

void SpinEdit::Step(bool up) {
  if (!Enabled()) return;
  SetText(rules_.stepped(Text(), up));
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

LRESULT CALLBACK SpinEdit::EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                    DWORD_PTR) {
  const CommonControlsCalls& common_controls = CommonControlsLibrary();
  if (message == WM_NCDESTROY)
    common_controls.RemoveWindowSubclass(hwnd, &SpinEdit::EditProc, kSubclassId);
  // Unbound: the field is on its way out.
  auto* self = static_cast<SpinEdit*>(FromHandle(hwnd));
  if (!self) return common_controls.DefSubclassProc(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_CHAR:
      if (!self->rules_.accepts(static_cast<char32_t>(wparam), self->decimal_separator_)) {
        MessageBeep(0);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (wparam == VK_UP || wparam == VK_DOWN) {
        self->Step(wparam == VK_UP);
        return 0;
      }
      break;
    case WM_KILLFOCUS: {
      const LRESULT result = common_controls.DefSubclassProc(hwnd, message, wparam, lparam);
      if (auto text = self->rules_.after_focus_loss(self->Text())) self->SetText(*text);
      return result;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->hwndFrom == self->arrows_ && header->code == UDN_DELTAPOS) {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lparam);
        if (GetFocus() != hwnd) SetFocus(hwnd);
        self->Step(change->iDelta > 0);
        return 1;  // the arrows keep their own position at rest
      }
      break;
    }
    case WM_VSCROLL:
      if (reinterpret_cast<HWND>(lparam) == self->arrows_) return 0;
      break;
  }
  return common_controls.DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace velmora::winui

// The common part of the child controls: creation, texts, enabled state, font, routing.
#include "winui/controls/control.h"

#include "base/unicode.h"
#include "winui/system_library_win.h"
#include "winui/win32_error.h"
#include "winui/window_class.h"

namespace velmora::winui {

void Control::CreateControl(HWND parent, const wchar_t* window_class, DWORD style, DWORD ex_style,
                            int id, const velmora::Rect& bounds, LPVOID create_data) {
  HWND window = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | style,
                                bounds.left, bounds.top, bounds.Width(), bounds.Height(), parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), create_data);
  if (!window) ThrowLastError("CreateWindowExW");
  // A window of this program's own class is bound already, as it was created.
  if (window != Handle()) BindCreatedWindow(window);
}

void Control::SetText(std::string_view utf8) {
  if (Handle()) SetWindowTextW(Handle(), velmora::Widen(utf8).c_str());
  TextChanged();
}

std::string Control::Text() const {
  if (!Handle()) return {};
  const int length = GetWindowTextLengthW(Handle());
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(Handle(), text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return velmora::Narrow(text);
}

void Control::SetEnabled(bool enabled) {
  if (Handle()) EnableWindow(Handle(), enabled ? TRUE : FALSE);
  EnabledChanged();
}

bool Control::Enabled() const {
  return Handle() && IsWindowEnabled(Handle());
}

void Control::SetFont(HFONT font) {
  font_ = font;
  if (Handle()) SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  FontChanged();
}

void Control::SetTextColour(COLORREF colour) {
  text_colour_ = colour;
  // Themed controls draw their text in the theme's colour; without the theme library they are
  // unthemed already.
  const auto set_theme = ThemeLibrary().SetWindowTheme;
  if (Handle() && set_theme) set_theme(Handle(), L"", L"");
}

void Control::SetBounds(const velmora::Rect& bounds) {
  if (Handle()) {
    SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

Control* Control::FromHandle(HWND window) {
  return dynamic_cast<Control*>(ObjectOf(window));
}

bool Control::DispatchCommand(WPARAM wparam, LPARAM lparam) {
  Control* control = FromHandle(reinterpret_cast<HWND>(lparam));
  if (!control) return false;
  control->OnCommand(HIWORD(wparam));
  return true;
}

std::optional<LRESULT> Control::DialogMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                              int default_button_id) {
  switch (message) {
    case WM_COMMAND:
      DispatchCommand(wparam, lparam);
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(default_button_id, DC_HASDEFID);
  }
  return std::nullopt;
}

LRESULT Control::ControlColours(HDC dc, HWND window) {
  Control* control = FromHandle(window);
  if (!control || !control->text_colour_ || !control->Enabled()) return 0;
  SetTextColor(dc, *control->text_colour_);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void ClickableControl::OnCommand(WORD notification) {
  if (notification == BN_CLICKED) RunClickHandler();
}

void PaintedControl::CreatePainted(HWND parent, const wchar_t* name, HBRUSH background, int id,
                                   const velmora::Rect& bounds) {
  RegisterWindowClassOnce(name, &WindowObject::WindowProc, nullptr, LoadCursorW(nullptr, IDC_ARROW),
                          background);
  CreateControl(parent, name, 0, 0, id, bounds, static_cast<WindowObject*>(this));
}

LRESULT PaintedControl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    Paint(dc);
    EndPaint(Handle(), &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return WindowObject::HandleMessage(message, wparam, lparam);
}

}  // namespace velmora::winui

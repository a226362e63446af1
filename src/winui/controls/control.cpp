// The common part of the child controls: creation, texts, enabled state, font, routing.
#include "winui/controls/control.h"

#include "base/unicode.h"
#include "winui/system_library_win.h"
#include "winui/win32_error.h"
#include "winui/window_class.h"

namespace winui {
namespace {

constexpr wchar_t kControlProperty[] = L"VelmoraControl";

}  // namespace

Control::~Control() {
  if (hwnd_ && IsWindow(hwnd_)) {
    RemovePropW(hwnd_, kControlProperty);
    DestroyWindow(hwnd_);
  }
}

void Control::CreateControl(HWND parent, const wchar_t* window_class, DWORD style, DWORD ex_style,
                            int id, const velmora::Rect& bounds, LPVOID create_data) {
  hwnd_ = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | style, bounds.left,
                          bounds.top, bounds.Width(), bounds.Height(), parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), create_data);
  if (!hwnd_) ThrowLastError("CreateWindowExW");
  SetPropW(hwnd_, kControlProperty, this);
}

void Control::SetText(std::string_view utf8) {
  if (hwnd_) SetWindowTextW(hwnd_, velmora::Widen(utf8).c_str());
}

std::string Control::Text() const {
  if (!hwnd_) return {};
  const int length = GetWindowTextLengthW(hwnd_);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return velmora::Narrow(text);
}

void Control::SetEnabled(bool enabled) {
  if (hwnd_) EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool Control::Enabled() const {
  return hwnd_ && IsWindowEnabled(hwnd_);
}

void Control::SetFont(HFONT font) {
  font_ = font;
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Control::SetTextColour(COLORREF colour) {
  text_colour_ = colour;
  // Themed controls draw their text in the theme's colour; without the theme library they are
  // unthemed already.
  const auto set_theme = ThemeLibrary().SetWindowTheme;
  if (hwnd_ && set_theme) set_theme(hwnd_, L"", L"");
}

void Control::SetBounds(const velmora::Rect& bounds) {
  if (hwnd_) {
    SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

Control* Control::FromHandle(HWND window) {
  return window ? static_cast<Control*>(GetPropW(window, kControlProperty)) : nullptr;
}

bool Control::DispatchCommand(WPARAM wparam, LPARAM lparam) {
  Control* control = FromHandle(reinterpret_cast<HWND>(lparam));
  if (!control) return false;
  control->OnCommand(HIWORD(wparam));
  return true;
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
  RegisterWindowClassOnce(name, &PaintedControl::WindowProc, nullptr,
                          LoadCursorW(nullptr, IDC_ARROW), background);
  CreateControl(parent, name, 0, 0, id, bounds);
}

LRESULT CALLBACK PaintedControl::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if (auto* control = static_cast<PaintedControl*>(FromHandle(hwnd))) control->Paint(dc);
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace winui

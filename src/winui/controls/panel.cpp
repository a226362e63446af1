// Panels drawn by hand: raised outer bevel, lowered inner bevel, centred black caption.
#include "winui/controls/panel.h"

#include "winui/text.h"
#include "winui/win32_error.h"

namespace winui {
namespace {

constexpr wchar_t kPanelClassName[] = L"VelmoraPanel";

}  // namespace

void Panel::Create(HWND parent, int id, const ControlBounds& bounds, std::string_view caption) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &Panel::WindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = kPanelClassName;
    if (!RegisterClassExW(&window_class)) ThrowLastError("RegisterClassExW");
    registered = true;
  }
  CreateControl(parent, kPanelClassName, 0, 0, id, bounds);
  SetText(caption);
}

void Panel::SetText(std::string_view utf8) {
  Control::SetText(utf8);
  if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void Panel::Paint(HDC dc) const {
  RECT area;
  GetClientRect(Handle(), &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &area, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST);
  DrawEdge(dc, &area, BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
  const std::wstring text = Widen(Text());
  HGDIOBJ old = Font() ? SelectObject(dc, Font()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old) SelectObject(dc, old);
}

LRESULT CALLBACK Panel::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if (auto* panel = static_cast<Panel*>(FromHandle(hwnd))) panel->Paint(dc);
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace winui

// Panels drawn by hand: raised outer bevel, lowered inner bevel, centred black caption.
#include "winui/controls/panel.h"

#include "base/unicode.h"
#include "winui/window_class.h"

namespace winui {
namespace {

constexpr wchar_t kPanelClassName[] = L"VelmoraPanel";

}  // namespace

void Panel::Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption) {
  RegisterWindowClassOnce(kPanelClassName, &Panel::WindowProc, nullptr,
                          LoadCursorW(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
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
  const std::wstring text = velmora::Widen(Text());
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

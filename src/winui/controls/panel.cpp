// Panels drawn by hand: raised outer bevel, lowered inner bevel, centred black caption.
#include "winui/controls/panel.h"

#include "base/unicode.h"

namespace velmora::winui {
namespace {

constexpr wchar_t kPanelClassName[] = L"VelmoraPanel";

}  // namespace

void Panel::Create(HWND parent, int id, const velmora::Rect& bounds, std::string_view caption) {
  CreatePainted(parent, kPanelClassName, GetSysColorBrush(COLOR_BTNFACE), id, bounds);
  SetText(caption);
}

void Panel::TextChanged() {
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

}  // namespace velmora::winui

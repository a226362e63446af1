// Helpers for driving the setup dialog end to end.
#include "e2e/harness/harness_setup.h"

namespace e2e {

HWND WaitForForm(const Process& process, DWORD timeout_ms) {
  return process.WaitForWindow([](HWND w) { return ClassNameOf(w) != L"#32770"; }, timeout_ms);
}

HWND WaitForMessageBox(const Process& process, DWORD timeout_ms) {
  return process.WaitForWindow([](HWND w) { return ClassNameOf(w) == L"#32770"; }, timeout_ms);
}

HWND ChildAt(HWND dialog, int x, int y) {
  const POINT point = {x, y};
  HWND child = ChildWindowFromPointEx(dialog, point, CWP_SKIPINVISIBLE);
  return child == dialog ? nullptr : child;
}

void ClickScreenPoint(int x, int y) {
  // A button event takes the pointer's place when it is processed, which may lag behind the
  // move under load: the move waits until the pointer has arrived.
  MoveMouseTo(x, y);
  Sleep(50);
  ClickMouse(x, y);
}

void ClickControl(HWND control, int x, int y) {
  RECT area;
  GetWindowRect(control, &area);
  const int at_x = x >= 0 ? area.left + x : (area.left + area.right) / 2;
  const int at_y = y >= 0 ? area.top + y : (area.top + area.bottom) / 2;
  ClickScreenPoint(at_x, at_y);
}

std::wstring ControlText(HWND control) {
  wchar_t text[1024] = {};
  SendMessageTimeoutW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                      nullptr);
  return text;
}

bool IsChecked(HWND check_box) {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(check_box, BM_GETCHECK, 0, 0, SMTO_BLOCK, 5000, &state);
  return state == BST_CHECKED;
}

void ReplaceFieldText(HWND field, const std::wstring& text) {
  ClickControl(field, 8);
  PressKey(VK_END);
  for (int i = 0; i < 8; ++i) PressKey(VK_BACK);
  for (wchar_t c : text) TypeCharacter(c);
}

HWND WaitForOwnedWindow(HWND owner, DWORD timeout_ms) {
  struct Search {
    HWND owner;
    HWND found;
  } search = {owner, nullptr};
  WaitUntil(
      [&] {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
              auto* s = reinterpret_cast<Search*>(data);
              if (GetWindow(window, GW_OWNER) != s->owner || !IsWindowVisible(window)) return TRUE;
              s->found = window;
              return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      timeout_ms);
  return search.found;
}

bool WaitForWindowGone(HWND window, DWORD timeout_ms) {
  return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeout_ms);
}

std::wstring LongControlText(HWND control) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 5000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_BLOCK, 5000, &copied);
  text.resize(copied);
  return text;
}

HWND ChildOfClass(HWND window, const std::wstring& class_name) {
  return FindWindowExW(window, nullptr, class_name.c_str(), nullptr);
}

}  // namespace e2e

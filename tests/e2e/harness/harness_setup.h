// Helpers for driving the setup dialog end to end: finding it and its controls by their place,
// reading their state across processes, and typing into its number fields.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/harness/harness.h"

namespace e2e {

// The program's visible top-level form (not a message box), or nullptr on time-out.
HWND WaitForForm(const Process& process, DWORD timeout_ms);
// A message box of the process (dialog class "#32770"), or nullptr on time-out.
HWND WaitForMessageBox(const Process& process, DWORD timeout_ms);

// The child control of `dialog` at a point of its client area.
HWND ChildAt(HWND dialog, int x, int y);
// A mouse click at a point of the screen, once the pointer is there.
void ClickScreenPoint(int x, int y);
// A mouse click at a point of the control, relative to its top left corner (default: middle).
void ClickControl(HWND control, int x = -1, int y = -1);

// Text through WM_GETTEXT, which crosses processes (GetWindowText does not for controls).
std::wstring ControlText(HWND control);
bool IsChecked(HWND check_box);
// The window with the keyboard focus in the thread that owns `window`.
HWND FocusOf(HWND window);

// Clicks into a number field, empties it with the keyboard and types `text`.
void ReplaceFieldText(HWND field, const std::wstring& text);

}  // namespace e2e

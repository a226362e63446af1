// Helpers for driving the setup dialog end to end: finding it and its controls by their place,
// reading their state across processes, and typing into its number fields.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/harness/harness.h"

namespace e2e {

// The dialog's controls and files, for the tests of either build.
namespace setup_dialog {

// Where the controls sit in the dialog's client area at 96 dpi.
inline constexpr POINT kLanguageBox = {20, 16};
inline constexpr POINT kFullScreenBox = {20, 32};
inline constexpr POINT kShowFpsBox = {20, 48};
inline constexpr POINT kPicturesBox = {20, 64};
inline constexpr POINT kBackgroundBox = {20, 80};
inline constexpr POINT kMovementBox = {20, 96};
inline constexpr POINT kAllMonitorsBox = {20, 112};
inline constexpr POINT kWanderBox = {20, 128};
inline constexpr POINT kAutoBox = {270, 16};
inline constexpr POINT kDelayField = {270, 38};
inline constexpr POINT kAmplitudeField = {270, 64};
inline constexpr POINT kLagField = {270, 90};
inline constexpr POINT kBrightnessField = {270, 116};
inline constexpr POINT kBrightnessLabel = {240, 115};
inline constexpr POINT kOkButton = {396, 19};
inline constexpr POINT kCancelButton = {396, 48};
inline constexpr POINT kHelpButton = {396, 77};

// What a save of the default settings writes, line ends aside.
inline constexpr char kDefaultFile[] =
    "[SETTINGS]\nfullscreen=0\nfps=0\npictures=1\nrussian=0\nbackground=1\nbg_move=0\nauto=1\n"
    "delay=200\namplitude=50\nlag=80\nall_monitors=1\nwander=0\nbrightness=100\n";

inline std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace setup_dialog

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

// Clicks into a number field, empties it with the keyboard and types `text`.
void ReplaceFieldText(HWND field, const std::wstring& text);

// A visible top-level window that `owner` owns (the dialog's help), or nullptr on time-out.
HWND WaitForOwnedWindow(HWND owner, DWORD timeout_ms);
// Waits until `window` is gone or hidden; true when it went in time.
bool WaitForWindowGone(HWND window, DWORD timeout_ms);
// The whole text of a control of any length, read across processes.
std::wstring LongControlText(HWND control);
// The first child of `window` whose class is `class_name`, or nullptr.
HWND ChildOfClass(HWND window, const std::wstring& class_name);

}  // namespace e2e

// Files the saver's end-to-end tests put beside Velmora.scr (the settings file and bitmaps), and
// the saver's window.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "support/bitmap_writer.h"

namespace saver_e2e {

// "key=value" lines of the SETTINGS section, e.g. {"fullscreen=1", "fps=1"}.
inline void WriteSettings(const e2e::Sandbox& sandbox, const std::vector<std::string>& lines) {
  std::string text = "[SETTINGS]\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  sandbox.WriteFile(L"Velmora.ini", text);
}

// "pict\bg.bmp" holding `picture` (the bytes of a bitmap file), and the background on, drifting
// or not; `more` are further settings lines.
inline void PutBackground(const e2e::Sandbox& sandbox, const std::string& picture, bool drifting,
                          std::vector<std::string> more = {}) {
  sandbox.MakeFolder(L"pict");
  sandbox.WriteFile(L"pict\\bg.bmp", picture);
  more.insert(more.begin(), {"background=1", drifting ? "bg_move=1" : "bg_move=0"});
  WriteSettings(sandbox, more);
}

// A 24-bit bottom-up .bmp of width x height whose pixel (x, y) is colour(x, y) (a COLORREF).
template <class Colour>
std::string BitmapFile(int width, int height, Colour colour) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      pixels.push_back(static_cast<uint32_t>(GetRValue(c)) << 16 |
                       static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c));
    }
  }
  const std::vector<uint8_t> bytes = test_support::BitmapFileBytes(width, height, pixels);
  return std::string(bytes.begin(), bytes.end());
}

// True when `window` is the foreground window and the keyboard focus is in it.
inline bool HasKeyboard(HWND window) {
  if (GetForegroundWindow() != window) return false;
  const HWND focus = e2e::FocusOf(window);
  return focus != nullptr && (focus == window || IsChild(window, focus));
}

// The pointer shows nowhere (the saver hides it over its windows); false when the system cannot
// tell.
inline bool PointerHidden() {
  CURSORINFO cursor = {};
  cursor.cbSize = sizeof(cursor);
  if (!GetCursorInfo(&cursor)) return false;
  return cursor.hCursor == nullptr || (cursor.flags & CURSOR_SHOWING) == 0;
}

// The saver's window once it takes input as a person gives it: it covers the screen, it is the
// foreground window with the keyboard focus, and its message loop runs. The window is visible
// before it is activated, and a key given in between reaches no window: Wine drops it.
// nullptr on time-out.
inline HWND WaitForSaverWindow(const e2e::Process& saver, DWORD timeout_ms = 15000) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  const HWND window = saver.WaitForWindow(
      [](HWND candidate) {
        RECT area;
        GetWindowRect(candidate, &area);
        return area.right - area.left >= GetSystemMetrics(SM_CXSCREEN) &&
               area.bottom - area.top >= GetSystemMetrics(SM_CYSCREEN);
      },
      timeout_ms);
  if (!window) return nullptr;
  const auto left = [deadline] {
    const ULONGLONG now = GetTickCount64();
    return static_cast<DWORD>(now < deadline ? deadline - now : 0);
  };
  if (!e2e::WaitUntil([window] { return HasKeyboard(window); }, left())) return nullptr;
  // Answered from the saver's message loop, which it enters once its display is set up.
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, left(), &answer)) return nullptr;
  return window;
}

// A saver started from a sandbox of its own with no background, as each case of input starts it.
struct FreshSaver {
  // The settings are in place before the saver starts.
  struct PlainSandbox : e2e::Sandbox {
    PlainSandbox() { WriteSettings(*this, {"background=0"}); }
  };
  PlainSandbox sandbox;
  e2e::Process process{sandbox.ScrPath(), L"/s"};
};

// After an input: the saver ended within 5 seconds when it `closes`, else it still runs 1.2
// seconds later.
inline void ExpectEndedByInput(const e2e::Process& saver, bool closes) {
  if (closes) {
    EXPECT_TRUE(saver.WaitForExit(5000));
  } else {
    Sleep(1200);
    EXPECT_TRUE(saver.Running());
  }
}

// A pointer move from `rest` (where the pointer lies when the saver starts) to (x, y), as the
// saver's mouse rule sees it: the saver judges a move against the move before it, and its very
// first move only sets that point. Wine tells a new window where the pointer rests only when
// the window reads its X events, which may be after a test's move, and moves queued back to
// back merge into one. So a one-pixel nudge across the move comes first, then a key that types
// nothing (Shift) keeps the two moves apart in the queue, then the move itself. Between the two,
// the saver is given the time to read the nudge's X events: Wine's X11 driver echoes a warp's
// position when its process reads them, and a saver asleep until its next frame may read them
// only after the move is queued, whose place the echo (a move back to the nudge) then takes and
// undoes (see docs/testing.md). Needs the
// saver to have the keyboard (WaitForSaverWindow). `move` places the pointer: on the primary
// screen, or anywhere on the desk with e2e::MoveMouseOnDesktop.
inline void MoveFromRest(POINT rest, int x, int y, void (*move)(int, int) = e2e::MoveMouseTo) {
  const bool across_is_vertical = x != rest.x;
  move(rest.x + (across_is_vertical ? 0 : 1), rest.y + (across_is_vertical ? 1 : 0));
  Sleep(1000);
  e2e::PressKey(VK_SHIFT);
  move(x, y);
}

// Eight moves of 5 pixels right and up from `from`, none past the saver's 10 pixels. Slowly:
// Wine's X11 driver may echo the previous pointer position after a warp, and a quick succession
// of echoes would add up to a jump. `move` places the pointer, as for MoveFromRest.
inline void DriftInSmallSteps(POINT from, void (*move)(int, int) = e2e::MoveMouseTo) {
  for (int step = 1; step <= 8; ++step) {
    move(from.x + 5 * step, from.y - 5 * step);
    Sleep(250);
  }
}

}  // namespace saver_e2e

// Helpers of the end-to-end tests, which run under Wine and drive Velmora.scr as the
// screen-saver host and a person would: a sandbox folder with a copy of the program, its
// process, its windows, input, and screenshots.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/window_pixels_win.h"

namespace e2e {

// How long the steps of a run of Velmora.scr may take. The defaults suit a program that starts in
// a second; the runs of the shipped 32-bit program allow for its start under an emulator
// (e2e_win32/win32_run.h).
struct Allowance {
  DWORD start_ms = 15000;   // from its start to its window taking input
  DWORD settle_ms = 15000;  // from its window to frames, a settled clock or a settled read-out
  DWORD exit_ms = 5000;     // from the closing input to the end of its process
};

// Windows path of the Velmora.scr under test (the --scr= option of the test executable).
std::wstring BuiltScrPath();

// A folder and everything in it.
void RemoveTree(const std::wstring& folder);

// A fresh folder holding a copy of Velmora.scr; removed with everything in it at the end. Given
// a name, the copy lies in a folder of that name inside the fresh one.
class Sandbox {
 public:
  Sandbox() : Sandbox(std::wstring()) {}
  explicit Sandbox(const std::wstring& name);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::wstring& Folder() const { return folder_; }
  std::wstring ScrPath() const { return folder_ + L"\\Velmora.scr"; }
  std::wstring PathOf(const std::wstring& relative) const { return folder_ + L"\\" + relative; }
  void WriteFile(const std::wstring& relative, const std::string& bytes) const;
  std::optional<std::string> ReadFile(const std::wstring& relative) const;
  void MakeFolder(const std::wstring& relative) const;

 private:
  std::wstring root_;
  std::wstring folder_;
};

// A started process; killed when the object goes, if it still runs.
class Process {
 public:
  // Runs "<program>" <arguments> with the current directory `directory` (empty: inherited).
  Process(const std::wstring& program, const std::wstring& arguments,
          const std::wstring& directory = L"");
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool WaitForExit(DWORD timeout_ms) const;
  bool Running() const { return !WaitForExit(0); }
  DWORD ExitCode() const;
  DWORD Id() const { return info_.dwProcessId; }
  void Kill();

  // Visible top-level windows of the process.
  std::vector<HWND> Windows() const;
  // Waits until a visible top-level window of the process passes `accept`; nullptr on time-out.
  HWND WaitForWindow(const std::function<bool(HWND)>& accept, DWORD timeout_ms) const;
  HWND WaitForAnyWindow(DWORD timeout_ms) const {
    return WaitForWindow([](HWND) { return true; }, timeout_ms);
  }

 private:
  PROCESS_INFORMATION info_ = {};
};

// Names a started Velmora.scr by the id that Wine's messages carry in front
// ("0124:0128:err:..."), so that a heap error the run reports can be traced to its program.
void Announce(const Process& process, const std::string& what);

std::wstring ClassNameOf(HWND window);
std::wstring TextOf(HWND window);
// The message of a message box (its static text), read across processes.
std::wstring MessageBoxText(HWND box);
// The window with the keyboard focus in the thread that owns `window`; nullptr where the system
// cannot tell.
HWND FocusOf(HWND window);
// Windows of any process whose class name is `class_name`.
std::vector<HWND> FindWindowsOfClass(const std::wstring& class_name);

// Input as a person gives it, through the system's input queue. Each returns once the input is
// queued, not handled: the program takes it in its own time, so a caller waits for the state it
// expects (WaitUntil, ReadWhenSettled). The moves return once the pointer is there (or after two
// seconds), so that a button or a program started next finds it in its place.
void PressKey(WORD virtual_key);
void TypeCharacter(wchar_t character);
void MoveMouseTo(int x, int y);
// The same anywhere on the virtual screen, which spans every monitor (x and y may be negative).
void MoveMouseOnDesktop(int x, int y);
void ClickMouse(int x, int y, bool right_button = false);
void ClickMouseOnDesktop(int x, int y, bool right_button = false);

// Pixels of the screen, rows top-down.
using Screenshot = test_support::Pixels;
// The primary monitor.
Screenshot CaptureScreen();
// An area of the virtual screen (every monitor); At() counts from the area's top-left corner.
Screenshot CaptureArea(const RECT& area);
// Waits while `condition` is false, polling; true when it became true in time.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms);
// Reads `read()` until it gives `expected`, or `timeout_ms` passes, as after input the program has
// yet to take; returns the last reading, for the caller's check to show.
template <class Read, class Expected>
auto ReadWhenSettled(const Read& read, const Expected& expected, DWORD timeout_ms = 5000) {
  auto value = read();
  WaitUntil(
      [&] {
        value = read();
        return value == expected;
      },
      timeout_ms);
  return value;
}
// Takes screenshots of the primary monitor into `shot` until one `shows` what is wanted; true
// when one did in time (`shot` then holds it, else the last one taken).
bool WaitForScreen(Screenshot& shot, const std::function<bool(const Screenshot&)>& shows,
                   DWORD timeout_ms);
// The virtual screen's rectangle.
RECT VirtualScreen();
// Writes the screen (or a window's screen area) as <folder>/<name>.bmp, where folder is the
// --screenshots= option of the test executable; the test scripts turn these into PNGs.
void SaveScreenshot(const std::string& name, HWND window = nullptr);
// The same for an area of the virtual screen, such as all of it.
void SaveScreenshotOfArea(const std::string& name, const RECT& area);

}  // namespace e2e

// Helpers of the end-to-end tests: sandbox, processes, windows, input and screenshots.
#include "e2e/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/command_line_option_win.h"

namespace e2e {

void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

namespace {

void SendInputs(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// After a move: until the pointer is at (x, y), give or take the pixel that scaling to absolute
// coordinates may cost, for two seconds at most.
void WaitForPointerAt(int x, int y) {
  WaitUntil(
      [&] {
        POINT at;
        return GetCursorPos(&at) && std::abs(at.x - x) <= 1 && std::abs(at.y - y) <= 1;
      },
      2000);
}

}  // namespace

std::wstring BuiltScrPath() {
  return test_support::CommandLineOption(L"scr");
}

Sandbox::Sandbox(const std::wstring& name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  static int counter = 0;
  root_ = std::wstring(temp) + L"velmora-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter);
  RemoveTree(root_);
  CreateDirectoryW(root_.c_str(), nullptr);
  folder_ = name.empty() ? root_ : root_ + L"\\" + name;
  if (!name.empty()) CreateDirectoryW(folder_.c_str(), nullptr);
  if (!CopyFileW(BuiltScrPath().c_str(), ScrPath().c_str(), FALSE)) {
    ADD_FAILURE() << "cannot copy Velmora.scr from the --scr= option: error " << GetLastError();
  }
}

Sandbox::~Sandbox() {
  RemoveTree(root_);
}

void Sandbox::WriteFile(const std::wstring& relative, const std::string& bytes) const {
  HANDLE file = CreateFileW(PathOf(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::optional<std::string> Sandbox::ReadFile(const std::wstring& relative) const {
  HANDLE file = CreateFileW(PathOf(relative).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void Sandbox::MakeFolder(const std::wstring& relative) const {
  CreateDirectoryW(PathOf(relative).c_str(), nullptr);
}

Process::Process(const std::wstring& program, const std::wstring& arguments,
                 const std::wstring& directory) {
  std::wstring command_line = L"\"" + program + L"\"";
  if (!arguments.empty()) command_line += L" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &info_)) {
    ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
    info_ = {};
  }
}

Process::~Process() {
  Kill();
  if (info_.hProcess) CloseHandle(info_.hProcess);
  if (info_.hThread) CloseHandle(info_.hThread);
}

bool Process::WaitForExit(DWORD timeout_ms) const {
  if (!info_.hProcess) return true;
  return WaitForSingleObject(info_.hProcess, timeout_ms) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (info_.hProcess) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

void Process::Kill() {
  if (info_.hProcess && Running()) {
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 5000);
  }
}

std::vector<HWND> Process::Windows() const {
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{info_.dwProcessId, {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == s->pid && IsWindowVisible(window)) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Process::WaitForWindow(const std::function<bool(HWND)>& accept, DWORD timeout_ms) const {
  HWND result = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : Windows()) {
          if (accept(window)) {
            result = window;
            return true;
          }
        }
        return false;
      },
      timeout_ms);
  return result;
}

void Announce(const Process& process, const std::string& what) {
  std::printf("[ process  ] %04lx: Velmora.scr %s\n", static_cast<unsigned long>(process.Id()),
              what.c_str());
  std::fflush(stdout);
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring MessageBoxText(HWND box) {
  // The message's static control has the id 0xFFFF in every message box.
  wchar_t text[1024] = {};
  SendDlgItemMessageW(box, 0xFFFF, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  return text;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

std::vector<HWND> FindWindowsOfClass(const std::wstring& class_name) {
  std::vector<HWND> found;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, class_name.c_str(), nullptr)) != nullptr)
    found.push_back(window);
  return found;
}

void PressKey(WORD virtual_key) {
  INPUT down = {};
  down.type = INPUT_KEYBOARD;
  down.ki.wVk = virtual_key;
  down.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
  INPUT up = down;
  up.ki.dwFlags = KEYEVENTF_KEYUP;
  SendInputs({down, up});
}

void TypeCharacter(wchar_t character) {
  INPUT down = {};
  down.type = INPUT_KEYBOARD;
  down.ki.wScan = character;
  down.ki.dwFlags = KEYEVENTF_UNICODE;
  INPUT up = down;
  up.ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInputs({down, up});
}

void MoveMouseTo(int x, int y) {
  INPUT move = {};
  move.type = INPUT_MOUSE;
  move.mi.dx = static_cast<LONG>(x * 65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1) + 0.5);
  move.mi.dy = static_cast<LONG>(y * 65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1) + 0.5);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInputs({move});
  WaitForPointerAt(x, y);
}

RECT VirtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

void MoveMouseOnDesktop(int x, int y) {
  const RECT desktop = VirtualScreen();
  INPUT move = {};
  move.type = INPUT_MOUSE;
  move.mi.dx =
      static_cast<LONG>((x - desktop.left) * 65535.0 / (desktop.right - desktop.left - 1) + 0.5);
  move.mi.dy =
      static_cast<LONG>((y - desktop.top) * 65535.0 / (desktop.bottom - desktop.top - 1) + 0.5);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  SendInputs({move});
  WaitForPointerAt(x, y);
}

namespace {

void ClickButton(bool right_button) {
  INPUT down = {};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = right_button ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  INPUT up = down;
  up.mi.dwFlags = right_button ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  SendInputs({down, up});
}

}  // namespace

void ClickMouse(int x, int y, bool right_button) {
  MoveMouseTo(x, y);
  ClickButton(right_button);
}

void ClickMouseOnDesktop(int x, int y, bool right_button) {
  MoveMouseOnDesktop(x, y);
  ClickButton(right_button);
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(20);
  }
}

Screenshot CaptureScreen() {
  return CaptureArea({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

Screenshot CaptureArea(const RECT& area) {
  return test_support::CaptureScreenRect(area);
}

bool WaitForScreen(Screenshot& shot, const std::function<bool(const Screenshot&)>& shows,
                   DWORD timeout_ms) {
  return WaitUntil(
      [&] {
        shot = CaptureScreen();
        return shows(shot);
      },
      timeout_ms);
}

void SaveScreenshot(const std::string& name, HWND window) {
  RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT screen = area;
  if (window) GetWindowRect(window, &area);
  IntersectRect(&area, &area, &screen);
  SaveScreenshotOfArea(name, area);
}

void SaveScreenshotOfArea(const std::string& name, const RECT& area) {
  // Only a run that names a folder keeps its screenshots.
  if (test_support::CommandLineOption(L"screenshots").empty()) return;
  test_support::SaveBitmap(name, CaptureArea(area));
}

}  // namespace e2e

// Helpers of the end-to-end tests: sandbox, processes, windows, input and screenshots.
#include "e2e/harness/harness.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <algorithm>
#include <sstream>

#include "support/bitmap_writer.h"

namespace e2e {
namespace {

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

void SendInputs(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(50);
}

}  // namespace

std::wstring OptionPath(const std::wstring& name) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring value;
  const std::wstring prefix = L"--" + name + L"=";
  for (int i = 1; i < count; ++i) {
    std::wstring argument = arguments[i];
    if (argument.rfind(prefix, 0) == 0) value = argument.substr(prefix.size());
  }
  LocalFree(arguments);
  if (!value.empty() && value[0] == L'/') {
    for (auto& c : value) c = (c == L'/') ? L'\\' : c;
    value = L"Z:" + value;
  }
  return value;
}

std::wstring BuiltScrPath() {
  return OptionPath(L"scr");
}

Sandbox::Sandbox() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  static int counter = 0;
  folder_ = std::wstring(temp) + L"velmora-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter);
  RemoveTree(folder_);
  CreateDirectoryW(folder_.c_str(), nullptr);
  if (!CopyFileW(BuiltScrPath().c_str(), ScrPath().c_str(), FALSE)) {
    ADD_FAILURE() << "cannot copy Velmora.scr from the --scr= option";
  }
}

Sandbox::~Sandbox() {
  RemoveTree(folder_);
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

COLORREF Screenshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return RGB(p[2], p[1], p[0]);
}

Screenshot CaptureScreen() {
  return CaptureArea({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

Screenshot CaptureArea(const RECT& area) {
  Screenshot shot;
  shot.width = area.right - area.left;
  shot.height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = shot.width;
  info.bmiHeader.biHeight = -shot.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, shot.width, shot.height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const auto* begin = static_cast<const unsigned char*>(bits);
  shot.pixels.assign(begin, begin + static_cast<size_t>(shot.width) * shot.height * 4);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

void SaveScreenshot(const std::string& name, HWND window) {
  RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT screen = area;
  if (window) GetWindowRect(window, &area);
  IntersectRect(&area, &area, &screen);
  SaveScreenshotOfArea(name, area);
}

void SaveScreenshotOfArea(const std::string& name, const RECT& area) {
  const std::wstring folder = OptionPath(L"screenshots");
  if (folder.empty()) return;
  CreateDirectoryW(folder.c_str(), nullptr);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  const Screenshot shot = CaptureArea(area);
  std::vector<uint32_t> rgb;
  rgb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rgb.push_back(shot.At(x, y) & 0xFFFFFF);
  // COLORREF is 0x00BBGGRR; the picture wants 0x00RRGGBB.
  for (uint32_t& pixel : rgb) pixel = (pixel & 0xFF) << 16 | (pixel & 0xFF00) | pixel >> 16;
  std::string path;
  for (wchar_t c : folder) path += static_cast<char>(c);
  test_support::WriteBitmapFile(path + "\\" + name + ".bmp", width, height, rgb);
}

}  // namespace e2e

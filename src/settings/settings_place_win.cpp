// The facts the settings' place is decided from, asked of the system: the module's folder, the
// system folders in this process's view, the user's application data.
#include <windows.h>

#include "base/module_path.h"
#include "settings/settings_place.h"

namespace velmora::settings {
namespace {

// A system call that fills a buffer of `size` characters and returns the length it needs (its
// terminating zero counted when the buffer is short); empty on failure.
template <class Call>
std::wstring GrowingText(Call call) {
  std::wstring text(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    const DWORD length = call(text.data(), static_cast<UINT>(text.size()));
    if (length == 0) return {};
    if (length < text.size()) {
      text.resize(length);
      return text;
    }
    text.resize(length + 1);
  }
  return {};
}

std::wstring LongPath(const std::wstring& path) {
  const std::wstring long_form = GrowingText(
      [&](wchar_t* buffer, UINT size) { return GetLongPathNameW(path.c_str(), buffer, size); });
  return long_form.empty() ? path : long_form;
}

std::wstring EnvironmentValue(const wchar_t* name) {
  return GrowingText(
      [&](wchar_t* buffer, UINT size) { return GetEnvironmentVariableW(name, buffer, size); });
}

}  // namespace

// GetModuleFileNameW names the image as it was opened: a 32-bit copy started from System32 on
// 64-bit Windows is reported in System32 (where it lies) and one reached there by redirection in
// System32 too, though it lies in SysWOW64. Both are system folders, so the rule holds in either
// view; SysWOW64 is asked for in both bitnesses and fails on 32-bit Windows, and Sysnative is the
// name a 32-bit process has for the real System32.
SettingsPlace CurrentSettingsPlace() {
  PlaceFacts facts;
  facts.module_folder = ModuleFolder();
  const std::wstring windows = GrowingText(GetSystemWindowsDirectoryW);
  facts.system_folders = {windows, GrowingText(GetWindowsDirectoryW),
                          GrowingText(GetSystemDirectoryW), GrowingText(GetSystemWow64DirectoryW)};
  if (!windows.empty()) facts.system_folders.push_back(windows + L"\\Sysnative");
  facts.app_data = EnvironmentValue(L"APPDATA");
  facts.long_path = LongPath;
  return PlaceOf(facts);
}

}  // namespace velmora::settings

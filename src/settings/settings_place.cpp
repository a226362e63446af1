// The rule that puts a system-folder copy's files in the user's application data.
#include "settings/settings_place.h"

namespace velmora::settings {
namespace {

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// The upper case of the letters that Windows folder names are written in (Latin, Greek, Cyrillic),
// as the file system's case-blind comparison takes them; other characters stay as they are.
wchar_t Upper(wchar_t c) {
  if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 0x20);
  if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return static_cast<wchar_t>(c - 0x20);
  if (c == 0x00FF) return 0x0178;
  if (c >= 0x0100 && c <= 0x012F && c % 2 == 1) return static_cast<wchar_t>(c - 1);
  if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return static_cast<wchar_t>(c - 0x20);
  if (c >= 0x0430 && c <= 0x044F) return static_cast<wchar_t>(c - 0x20);
  if (c >= 0x0450 && c <= 0x045F) return static_cast<wchar_t>(c - 0x50);
  return c;
}

// The path without a "\\?\" prefix ("\\?\UNC\" becomes "\\") and without closing separators.
std::wstring Plain(std::wstring_view path) {
  constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";
  constexpr std::wstring_view kPrefix = L"\\\\?\\";
  std::wstring plain;
  if (path.substr(0, kUncPrefix.size()) == kUncPrefix) {
    plain = L"\\\\" + std::wstring(path.substr(kUncPrefix.size()));
  } else if (path.substr(0, kPrefix.size()) == kPrefix) {
    plain = path.substr(kPrefix.size());
  } else {
    plain = path;
  }
  while (!plain.empty() && IsSeparator(plain.back())) plain.pop_back();
  return plain;
}

}  // namespace

std::wstring ReadingFolder(const SettingsPlace& place) {
  return place.nameable ? place.folder : L"\\\\?\\no such place\\";
}

bool SameWindowsFolder(std::wstring_view a_path, std::wstring_view b_path) {
  const std::wstring a = Plain(a_path);
  const std::wstring b = Plain(b_path);
  if (a.empty() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool separators = IsSeparator(a[i]) && IsSeparator(b[i]);
    if (!separators && Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

bool IsAbsoluteWindowsPath(std::wstring_view path) {
  const bool drive =
      path.size() >= 3 &&
      ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
      path[1] == L':' && IsSeparator(path[2]);
  const bool unc =
      path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
  return drive || unc;
}

SettingsPlace PlaceOf(const PlaceFacts& facts) {
  const auto long_path = [&](const std::wstring& path) {
    return facts.long_path ? facts.long_path(path) : path;
  };
  const std::wstring module = long_path(facts.module_folder);
  bool in_system_folder = false;
  for (const std::wstring& system : facts.system_folders) {
    if (!system.empty() && SameWindowsFolder(module, long_path(system))) in_system_folder = true;
  }
  if (!in_system_folder) {
    std::wstring folder = facts.module_folder;
    if (!folder.empty() && !IsSeparator(folder.back()) && folder.back() != L':') folder += L'\\';
    return {folder, false, !folder.empty()};
  }
  const std::wstring user_folder = std::wstring(kUserFolderName) + L"\\";
  if (!IsAbsoluteWindowsPath(facts.app_data)) return {L"%APPDATA%\\" + user_folder, true, false};
  std::wstring folder = facts.app_data;
  if (!IsSeparator(folder.back())) folder += L'\\';
  return {folder + user_folder, true, true};
}

}  // namespace velmora::settings

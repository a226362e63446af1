// Where a copy of the program keeps its settings file and picture folder: beside itself when it is
// a portable copy, in the user's application data when it lies in a system folder, where users
// cannot write and a 32-bit copy's look-ups would be redirected. Portable: the folders are given by
// the caller (settings_place_win.cpp asks the system for them).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::settings {

inline constexpr std::wstring_view kUserFolderName = L"Velmora";

struct SettingsPlace {
  std::wstring folder;    // holds Velmora.ini and pict, with its closing separator
  bool per_user = false;  // under the user's application data: made by the first save
  bool nameable = true;   // false when that place has no absolute path: reads give the defaults
                          // and saves fail; `folder` then names it as the user knows it
  friend bool operator==(const SettingsPlace&, const SettingsPlace&) = default;
};

// What the place is decided from, as the system reports it.
struct PlaceFacts {
  std::wstring module_folder;                // the running module's folder (any closing separator)
  std::vector<std::wstring> system_folders;  // the Windows folder, System32, SysWOW64, ...; empty
                                             // entries are ignored
  std::wstring app_data;                     // %APPDATA%; empty when unset
  // The long form of a path (8.3 names written out); applied to both sides of every comparison.
  // The path itself where the system cannot tell.
  std::function<std::wstring(const std::wstring&)> long_path;
};

// A copy in one of the system folders keeps its files in %APPDATA%\Velmora\; every other copy
// beside itself, in its folder as reported.
SettingsPlace PlaceOf(const PlaceFacts& facts);

// The folder to read the place's files from: its folder, or where it has none a path that lies
// in no file system ("\\?\" and a name that is no device), so that every read fails rather than
// reach the current folder.
std::wstring ReadingFolder(const SettingsPlace& place);

// Whether two Windows paths name the same folder: letters compared without regard to case, '/'
// taken for '\', closing separators and a "\\?\" prefix ignored.
bool SameWindowsFolder(std::wstring_view a, std::wstring_view b);

// "X:\..." or "\\server\share...", with either separator.
bool IsAbsoluteWindowsPath(std::wstring_view path);

// The place of the running copy (Windows builds), found anew on every call.
SettingsPlace CurrentSettingsPlace();

}  // namespace velmora::settings

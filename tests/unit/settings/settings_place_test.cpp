// The settings' place: a copy in a system folder keeps its files in %APPDATA%\Velmora, any other
// beside itself, whichever view of the system folders its bitness has, and however the module's
// folder is spelt (letter case, 8.3 names, a "\\?\" prefix, separators).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/settings_place.h"

namespace velmora::settings {
namespace {

// The system folders as each kind of process is told them: GetSystemWindowsDirectoryW,
// GetWindowsDirectoryW, GetSystemDirectoryW, GetSystemWow64DirectoryW, and Sysnative.
const std::vector<std::wstring> k64BitProcess = {L"C:\\Windows", L"C:\\Windows",
                                                 L"C:\\Windows\\system32", L"C:\\Windows\\SysWOW64",
                                                 L"C:\\Windows\\Sysnative"};
// A 32-bit process on 64-bit Windows is told System32 too: only its file access is redirected.
const std::vector<std::wstring> k32BitProcessOn64 = k64BitProcess;
// 32-bit Windows has no SysWOW64: the call fails.
const std::vector<std::wstring> k32BitWindows = {
    L"C:\\WINDOWS", L"C:\\WINDOWS", L"C:\\WINDOWS\\system32", L"", L"C:\\WINDOWS\\Sysnative"};
// Windows in a folder with a long name, told in its 8.3 form; and a terminal server's own
// Windows folder for each user.
const std::vector<std::wstring> kShortNamedWindows = {
    L"C:\\WINDOW~1", L"C:\\WINDOW~1", L"C:\\WINDOW~1\\system32", L"C:\\WINDOW~1\\SysWOW64",
    L"C:\\WINDOW~1\\Sysnative"};
const std::vector<std::wstring> kTerminalServer = {
    L"C:\\Windows", L"C:\\Users\\ann\\WINDOWS", L"C:\\Windows\\system32", L"C:\\Windows\\SysWOW64",
    L"C:\\Windows\\Sysnative"};
const std::vector<std::wstring> kCyrillicWindows = {L"D:\\Окна", L"D:\\Окна", L"D:\\Окна\\system32",
                                                    L"", L""};

// GetLongPathNameW as a stand-in: the long forms of the 8.3 names in the cases below.
std::wstring LongPath(const std::wstring& path) {
  static const std::map<std::wstring, std::wstring> long_forms = {
      {L"C:\\WINDOW~1", L"C:\\Windows Server"},
      {L"C:\\WINDOW~1\\system32", L"C:\\Windows Server\\System32"},
      {L"C:\\WINDOW~1\\SysWOW64", L"C:\\Windows Server\\SysWOW64"},
      {L"C:\\WINDOW~1\\Sysnative", L"C:\\WINDOW~1\\Sysnative"},  // no such folder: as it is
      {L"C:\\WINDOW~1\\SYSTEM32\\", L"C:\\Windows Server\\System32\\"},
      {L"C:\\WINDOWS\\SYSTEM~1\\", L"C:\\Windows\\System32\\"},
      {L"C:\\PROGRA~1\\Velmora\\", L"C:\\Program Files\\Velmora\\"},
      {L"C:\\Windows\\", L"C:\\Windows\\"},
  };
  const auto found = long_forms.find(path);
  return found == long_forms.end() ? path : found->second;
}

constexpr const wchar_t* kAppData = L"C:\\Users\\ann\\AppData\\Roaming";
const SettingsPlace kPerUser = {L"C:\\Users\\ann\\AppData\\Roaming\\Velmora\\", true, true};

SettingsPlace Beside(const std::wstring& folder) {
  return {folder, false, true};
}

TEST(SettingsPlace, SystemFolderCopiesUseTheUsersFolderAndOthersTheirOwn) {
  struct Case {
    const char* title;
    std::wstring module_folder;
    const std::vector<std::wstring>& system;
    std::wstring app_data;
    SettingsPlace expected;
  };
  const std::wstring kShortSystem32 = L"C:\\WINDOWS\\SYSTEM~1\\";
  const Case cases[] = {
      {"System32, 64-bit", L"C:\\Windows\\System32\\", k64BitProcess, kAppData, kPerUser},
      {"System32, 32-bit on 64-bit", L"C:\\Windows\\System32\\", k32BitProcessOn64, kAppData,
       kPerUser},
      {"SysWOW64, 32-bit on 64-bit", L"C:\\Windows\\SysWOW64\\", k32BitProcessOn64, kAppData,
       kPerUser},
      {"Sysnative: the real System32 to a 32-bit process", L"C:\\Windows\\Sysnative\\",
       k32BitProcessOn64, kAppData, kPerUser},
      {"System32 on 32-bit Windows", L"C:\\WINDOWS\\SYSTEM32\\", k32BitWindows, kAppData, kPerUser},
      {"the Windows folder itself", L"C:\\Windows\\", k64BitProcess, kAppData, kPerUser},
      {"other letter case", L"c:\\WINDOWS\\sYsWoW64\\", k64BitProcess, kAppData, kPerUser},
      {"no closing separator", L"C:\\Windows\\system32", k64BitProcess, kAppData, kPerUser},
      {"forward slashes", L"C:/Windows/System32/", k64BitProcess, kAppData, kPerUser},
      {"a \\\\?\\ prefix", L"\\\\?\\C:\\Windows\\System32\\", k64BitProcess, kAppData, kPerUser},
      {"8.3 module folder", kShortSystem32, k64BitProcess, kAppData, kPerUser},
      {"8.3 system folders, long module folder", L"C:\\Windows Server\\system32\\",
       kShortNamedWindows, kAppData, kPerUser},
      {"8.3 on both sides", L"C:\\WINDOW~1\\SYSTEM32\\", kShortNamedWindows, kAppData, kPerUser},
      {"a terminal server user's Windows folder", L"C:\\Users\\ann\\Windows\\", kTerminalServer,
       kAppData, kPerUser},
      {"Cyrillic letters in other case", L"D:\\ОКНА\\SYSTEM32\\", kCyrillicWindows, kAppData,
       kPerUser},
      // Portable copies: beside themselves, their folder as reported, whatever APPDATA holds.
      {"a folder under System32", L"C:\\Windows\\System32\\Velmora\\", k64BitProcess, kAppData,
       Beside(L"C:\\Windows\\System32\\Velmora\\")},
      {"a name that starts like System32", L"C:\\Windows\\System320\\", k64BitProcess, kAppData,
       Beside(L"C:\\Windows\\System320\\")},
      {"a name that starts like the Windows folder", L"C:\\Win\\", k64BitProcess, kAppData,
       Beside(L"C:\\Win\\")},
      {"another drive's Windows folder", L"D:\\Windows\\", k64BitProcess, kAppData,
       Beside(L"D:\\Windows\\")},
      {"SysWOW64 on 32-bit Windows is an ordinary folder", L"C:\\WINDOWS\\SysWOW64\\",
       k32BitWindows, kAppData, Beside(L"C:\\WINDOWS\\SysWOW64\\")},
      {"Downloads", L"C:\\Users\\ann\\Downloads\\", k64BitProcess, kAppData,
       Beside(L"C:\\Users\\ann\\Downloads\\")},
      {"8.3 portable folder, kept as reported", L"C:\\PROGRA~1\\Velmora\\", k64BitProcess, kAppData,
       Beside(L"C:\\PROGRA~1\\Velmora\\")},
      {"Cyrillic portable folder", L"C:\\Users\\Анна\\Заставка\\", k64BitProcess, L"",
       Beside(L"C:\\Users\\Анна\\Заставка\\")},
      {"a share", L"\\\\server\\share\\", k64BitProcess, kAppData, Beside(L"\\\\server\\share\\")},
      {"a share under \\\\?\\UNC\\", L"\\\\?\\UNC\\server\\share\\", k64BitProcess, kAppData,
       Beside(L"\\\\?\\UNC\\server\\share\\")},
      {"no module folder: nothing nameable", L"", k32BitWindows, kAppData, {L"", false, false}},
      // The user's folder as APPDATA names it.
      {"APPDATA with a closing separator", L"C:\\Windows\\System32\\", k64BitProcess,
       L"C:\\Users\\ann\\AppData\\Roaming\\", kPerUser},
      {"APPDATA on a share",
       L"C:\\Windows\\System32\\",
       k64BitProcess,
       L"\\\\srv\\home\\ann",
       {L"\\\\srv\\home\\ann\\Velmora\\", true, true}},
      {"APPDATA with Cyrillic letters",
       L"C:\\Windows\\System32\\",
       k64BitProcess,
       L"C:\\Users\\Анна\\AppData\\Roaming",
       {L"C:\\Users\\Анна\\AppData\\Roaming\\Velmora\\", true, true}},
      {"APPDATA unset",
       L"C:\\Windows\\System32\\",
       k64BitProcess,
       L"",
       {L"%APPDATA%\\Velmora\\", true, false}},
      {"APPDATA relative",
       L"C:\\Windows\\System32\\",
       k64BitProcess,
       L"AppData\\Roaming",
       {L"%APPDATA%\\Velmora\\", true, false}},
      {"APPDATA a drive without its root",
       L"C:\\Windows\\System32\\",
       k64BitProcess,
       L"C:",
       {L"%APPDATA%\\Velmora\\", true, false}},
  };
  for (const Case& c : cases) {
    const SettingsPlace place = PlaceOf({c.module_folder, c.system, c.app_data, LongPath});
    EXPECT_EQ(place.folder, c.expected.folder) << c.title;
    EXPECT_EQ(place.per_user, c.expected.per_user) << c.title;
    EXPECT_EQ(place.nameable, c.expected.nameable) << c.title;
  }
}

TEST(SettingsPlace, SameWindowsFolder) {
  const struct {
    const wchar_t* a;
    const wchar_t* b;
    bool same;
  } cases[] = {
      {L"C:\\Windows", L"c:\\WINDOWS\\", true},
      {L"C:\\Windows\\System32", L"C:/Windows/System32/", true},
      {L"\\\\?\\C:\\Windows", L"C:\\Windows", true},
      {L"\\\\?\\UNC\\srv\\share\\Windows", L"\\\\SRV\\share\\windows", true},
      {L"\\\\?\\UNC\\srv\\share", L"C\\srv\\share", false},
      {L"C:\\Windows", L"C:\\Windowsx", false},
      {L"C:\\Windows", L"C:\\Windows\\System32", false},
      {L"D:\\\u0417\u0430\u0441", L"d:\\\u0437\u0410\u0421", true},  // Зас, зАС
      {L"C:\\\u00c9t\u00e9", L"C:\\\u00e9T\u00c9", true},
      {L"", L"", false},
      {L"\\", L"/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameWindowsFolder(c.a, c.b), c.same) << c.a << " " << c.b;
}

// A place that has no path reads from one that lies in no file system, never from the current
// folder.
TEST(SettingsPlace, APlaceWithoutAPathIsReadFromNowhere) {
  EXPECT_EQ(ReadingFolder(kPerUser), kPerUser.folder);
  const std::wstring nowhere = ReadingFolder({L"%APPDATA%\\Velmora\\", true, false});
  EXPECT_EQ(nowhere.substr(0, 4), L"\\\\?\\");
  EXPECT_EQ(nowhere.back(), L'\\');
  EXPECT_EQ(ReadingFolder({L"", false, false}).substr(0, 4), L"\\\\?\\");
}

}  // namespace
}  // namespace velmora::settings

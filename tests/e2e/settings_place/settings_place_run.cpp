// The settings' place end to end (settings_place_run.h).
#include "e2e/settings_place/settings_place_run.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/harness_setup.h"
#include "e2e/harness/saver_fixtures.h"

namespace place_e2e {
namespace {

using namespace e2e::setup_dialog;

// Colours that a 16-bit surface keeps exactly, and that nothing else on the clock has.
constexpr COLORREF kBackground = RGB(0, 0, 160);
// Each channel here and in kBackground is a multiple of 8 (200 is 25 * 8), so cutting it to five
// or six bits drops only zero bits.
constexpr COLORREF kNumeral = RGB(32, 200, 64);

const std::wstring kCyrillicName = L"\u0417\u0430\u0441\u0442\u0430\u0432\u043a\u0430";

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Replaces a whole file, so a test can rewrite the settings between runs. The folder must exist
// already. A failed ASSERT leaves only this function: the caller goes on with the failure
// recorded.
void WriteFileAt(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// No file gives nullopt, an empty file an empty string, so that callers can tell the two apart.
std::optional<std::string> ReadFileAt(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  // A successful read of 0 bytes is the end of the file, so a file longer than the buffer arrives
  // in pieces of up to 4096 bytes.
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

// The value of `key` in a settings file's text, or "<none>".
std::string ValueOf(const std::optional<std::string>& file, const std::string& key) {
  std::istringstream lines(WithoutCarriageReturns(file.value_or("")));
  std::string line;
  while (std::getline(lines, line)) {
    // rfind from position 0 matches only at the start of the line, and the "=" keeps a key from
    // matching a longer one that begins with it: "pictures=0" gives "0" for "pictures". The first
    // match wins, sections are not looked at, and case counts.
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "<none>";
}

std::wstring EnvironmentValue(const wchar_t* name) {
  // 32768 characters hold the longest value Windows allows with its terminator. The call returns
  // the length without the terminator, or 0 for an unset variable, so unset and empty both come
  // back as an empty string.
  std::wstring value(32768, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

// APPDATA of this process, and so of the programs it starts, for the scope; nullptr unsets it.
class AppDataVariable {
 public:
  // The old value is read in the initialiser, before the body replaces it. Programs take their
  // environment when they start, so this must be in place before the Dialog it is meant for.
  explicit AppDataVariable(const wchar_t* value) : old_(EnvironmentValue(L"APPDATA")) {
    SetEnvironmentVariableW(L"APPDATA", value);
  }
  // An empty old value stands for unset, and is put back as unset.
  ~AppDataVariable() { SetEnvironmentVariableW(L"APPDATA", old_.empty() ? nullptr : old_.c_str()); }

 private:
  std::wstring old_;
};

// Velmora.scr in the system folder of this 64-bit test program, the real System32, for the
// scope; a 32-bit copy there is what the screen-saver settings start on 64-bit Windows.
class SystemFolderCopy {
 public:
  SystemFolderCopy() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    folder_ = folder;
    GetSystemWow64DirectoryW(folder, MAX_PATH);
    redirected_ = folder;
    // EXPECT, because ASSERT returns from its function and cannot be used in a constructor. An
    // older copy is overwritten.
    EXPECT_TRUE(CopyFileW(e2e::BuiltScrPath().c_str(), Path().c_str(), FALSE));
  }
  // The settings files are deleted as well, so one saved here by mistake fails its own test and
  // not the next. Deleting a file that is not there does no harm.
  ~SystemFolderCopy() {
    DeleteFileW(Path().c_str());
    DeleteFileW(Beside(L"Velmora.ini").c_str());
    DeleteFileW(Redirected(L"Velmora.ini").c_str());
  }
  std::wstring Path() const { return Beside(L"Velmora.scr"); }
  std::wstring Beside(const std::wstring& name) const { return folder_ + L"\\" + name; }
  // Where a 32-bit copy's look-ups beside itself are redirected to: SysWOW64.
  std::wstring Redirected(const std::wstring& name) const { return redirected_ + L"\\" + name; }

 private:
  std::wstring folder_;
  std::wstring redirected_;
};

// A folder removed now and when the scope ends.
class RemovedFolder {
 public:
  // Uses path_ and not the parameter, which has been moved from by the time the body runs.
  explicit RemovedFolder(std::wstring path) : path_(std::move(path)) { e2e::RemoveTree(path_); }
  ~RemovedFolder() { e2e::RemoveTree(path_); }

 private:
  std::wstring path_;
};

// pict\bg.bmp, a solid 8 x 8 background, and the twelve numerals as solid 9 x 8 squares.
void PutPictures(const std::wstring& folder) {
  CreateDirectoryW((folder + L"\\pict").c_str(), nullptr);
  WriteFileAt(folder + L"\\pict\\bg.bmp",
              saver_e2e::BitmapFile(8, 8, [](int, int) { return kBackground; }));
  // The files are named 1.bmp to 12.bmp, without leading zeros. Each has 72 pixels, the measure
  // that RunSaver counts by.
  for (int n = 1; n <= 12; ++n) {
    WriteFileAt(folder + L"\\pict\\" + std::to_wstring(n) + L".bmp",
                saver_e2e::BitmapFile(9, 8, [](int, int) { return kNumeral; }));
  }
}

// Both stay false until seen, so a run whose window never came reads as showing neither.
struct SaverScreen {
  bool background = false;        // the background picture covers most of the screen
  bool picture_numerals = false;  // numerals drawn from their pictures
};

// Runs `scr` /s until its frames show the background, looks a while longer for the numerals'
// pictures (drawn in every frame that draws them at all), then ends it with a key.
SaverScreen RunSaver(const std::wstring& scr, const std::string& screenshot) {
  SaverScreen seen;
  // Before the start, because a pointer move while the saver runs is input that can end it.
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(scr, L"/s");
  if (!saver_e2e::WaitForSaverWindow(saver)) {
    ADD_FAILURE() << "no saver window";
    return seen;
  }
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // The screen's rectangle starts at 0, 0, so right and bottom are its width and height: at 1024 x
  // 768, more than 393216 pixels must have the background's colour.
  const int half = screen.right * screen.bottom / 2;
  e2e::Screenshot shot;
  seen.background = e2e::WaitForScreen(
      shot, [&](const e2e::Screenshot& s) { return s.Count(screen, kBackground) > half; }, 30000);
  // 6 * 9 * 8 is 432 pixels, six of the twelve numerals at their pictures' size, which leaves room
  // for some to be covered. When no numerals are drawn the wait runs its full 3 seconds, and that
  // is what gives a false answer its weight.
  seen.picture_numerals = e2e::WaitForScreen(
      shot, [&](const e2e::Screenshot& s) { return s.Count(screen, kNumeral) >= 6 * 9 * 8; }, 3000);
  e2e::SaveScreenshot(screenshot);
  e2e::PressKey(VK_SPACE);
  EXPECT_TRUE(saver.WaitForExit(10000)) << "the saver did not end";
  return seen;
}

// The setup dialog of `scr`, started with /c.
class Dialog {
 public:
  // The window may be null, which a constructor cannot ASSERT on: each test checks it before using
  // the dialog.
  explicit Dialog(const std::wstring& scr)
      : process(scr, L"/c"), window(e2e::WaitForForm(process, 15000)) {
    Sleep(300);
  }
  HWND At(POINT point) const { return e2e::ChildAt(window, point.x, point.y); }
  // Clicks a check box, and waits until the dialog has taken the click.
  void ClickBox(POINT point) const {
    // The state is read before the click and compared with later ones, so this serves for ticking
    // and for clearing a box.
    const bool checked = e2e::IsChecked(At(point));
    e2e::ClickControl(At(point), 6, 8);
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::IsChecked(At(point)) != checked; }, 5000));
  }
  void Click(POINT point) const { e2e::ClickControl(At(point)); }
  bool Ended() const { return process.WaitForExit(10000); }

  // Must stay above window: members are initialised in order of declaration, and window is found
  // through process.
  e2e::Process process;
  HWND window;
};

}  // namespace

void CyrillicFolderKeepsItsSettingsAndPictures() {
  BOOL lost = FALSE;
  char ansi[64] = {};
  // Without WC_NO_BEST_FIT_CHARS a letter could be swapped for a similar one and not count as
  // lost. Under code page 1251, which has these letters, lost stays FALSE and the test stops,
  // since an ANSI path would work there too.
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, kCyrillicName.c_str(), -1, ansi, sizeof ansi,
                      nullptr, &lost);
  ASSERT_TRUE(lost) << "the ANSI code page " << GetACP() << " spells Cyrillic: nothing to show";
  e2e::Sandbox sandbox(kCyrillicName);
  // russian=1 shows in the dialog's title and pictures=0 in its box, so both tell whether the file
  // in this folder was read.
  sandbox.WriteFile(L"Velmora.ini", "[SETTINGS]\r\nrussian=1\r\npictures=0\r\n");
  {
    Dialog dialog(sandbox.ScrPath());
    ASSERT_NE(dialog.window, nullptr);
    EXPECT_EQ(e2e::TextOf(dialog.window), L"Velmora - Настройка") << "the file was not read";
    EXPECT_FALSE(e2e::IsChecked(dialog.At(kPicturesBox)));
    dialog.ClickBox(kShowFpsBox);
    dialog.Click(kOkButton);
    EXPECT_TRUE(dialog.Ended()) << "the save failed";
  }
  // Read only after the dialog's process has ended, when its save is over.
  const std::optional<std::string> saved = sandbox.ReadFile(L"Velmora.ini");
  EXPECT_EQ(ValueOf(saved, "fps"), "1");
  EXPECT_EQ(ValueOf(saved, "russian"), "1");
  EXPECT_EQ(ValueOf(saved, "pictures"), "0");
  // Neither in the file above nor touched in the dialog, so this is the program's own default
  // being written.
  EXPECT_EQ(ValueOf(saved, "all_monitors"), "1");
  EXPECT_EQ(ValueOf(saved, "brightness"), "100");  // the last key: every one written

  PutPictures(sandbox.Folder());
  // Both runs have the same pictures and differ in this one setting. It governs the numerals only:
  // the background is expected with pictures=0 too.
  sandbox.WriteFile(L"Velmora.ini", "[SETTINGS]\r\npictures=0\r\n");
  SaverScreen seen = RunSaver(sandbox.ScrPath(), "settings_place_cyrillic_text_numerals");
  EXPECT_TRUE(seen.background) << "the pict folder's background was not shown";
  EXPECT_FALSE(seen.picture_numerals) << "pictures=0 was not obeyed";
  sandbox.WriteFile(L"Velmora.ini", "[SETTINGS]\r\npictures=1\r\n");
  seen = RunSaver(sandbox.ScrPath(), "settings_place_cyrillic_picture_numerals");
  EXPECT_TRUE(seen.background);
  EXPECT_TRUE(seen.picture_numerals) << "the pict folder's numerals were not shown";
}

void SystemFolderCopyKeepsEachUsersFilesInAppData() {
  // Declared first and so destroyed last, after the dialogs and runs that start from the copy.
  SystemFolderCopy copy;
  const std::wstring app_data = EnvironmentValue(L"APPDATA");
  ASSERT_FALSE(app_data.empty());
  const std::wstring user_folder = app_data + L"\\Velmora";
  // With the folder gone at the start, the save below has to create it.
  const RemovedFolder removed(user_folder);
  {
    Dialog dialog(copy.Path());
    ASSERT_NE(dialog.window, nullptr);
    // There is no settings file yet, so the box starts at its default, ticked, and one click gives
    // pictures=0.
    dialog.ClickBox(kPicturesBox);  // off
    dialog.Click(kOkButton);
    EXPECT_TRUE(dialog.Ended()) << "the save failed";
  }
  const std::optional<std::string> saved = ReadFileAt(user_folder + L"\\Velmora.ini");
  EXPECT_TRUE(saved.has_value()) << "no file in %APPDATA%\\Velmora";
  EXPECT_EQ(ValueOf(saved, "pictures"), "0");
  EXPECT_EQ(ValueOf(saved, "brightness"), "100");  // the last key: every one written
  EXPECT_FALSE(Exists(copy.Beside(L"Velmora.ini"))) << "saved beside the copy too";
  // This 64-bit program sees the two folders as they are, so a file that a 32-bit saver wrote
  // "beside itself" would turn up here.
  EXPECT_FALSE(Exists(copy.Redirected(L"Velmora.ini"))) << "saved into SysWOW64 too";

  // The user's file is read by the rules of any settings file: names in any case, hex, junk.
  WriteFileAt(user_folder + L"\\Velmora.ini", "[settings]\r\nPICTURES=0x0\r\ndelay=abc\r\n");
  PutPictures(user_folder);
  SaverScreen seen = RunSaver(copy.Path(), "settings_place_system_text_numerals");
  EXPECT_TRUE(seen.background) << "%APPDATA%\\Velmora\\pict was not read";
  EXPECT_FALSE(seen.picture_numerals) << "%APPDATA%\\Velmora\\Velmora.ini was not obeyed";
  WriteFileAt(user_folder + L"\\Velmora.ini", "[SETTINGS]\r\npictures=1\r\n");
  seen = RunSaver(copy.Path(), "settings_place_system_picture_numerals");
  EXPECT_TRUE(seen.picture_numerals) << "the numerals of %APPDATA%\\Velmora\\pict did not show";

  // The help names the two places.
  Dialog dialog(copy.Path());
  ASSERT_NE(dialog.window, nullptr);
  dialog.Click(kHelpButton);
  const HWND help = e2e::WaitForOwnedWindow(dialog.window, 10000);
  ASSERT_NE(help, nullptr) << "no help";
  const std::wstring text = e2e::LongControlText(e2e::ChildOfClass(help, L"Edit"));
  // The line break in the searched text makes the path end its line, so a longer path that begins
  // the same does not match.
  EXPECT_NE(text.find(user_folder + L"\\Velmora.ini\r\n"), std::wstring::npos) << text.size();
  EXPECT_NE(text.find(user_folder + L"\\pict\r\n"), std::wstring::npos);
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(e2e::WaitForWindowGone(help, 5000));
  // Posted and not sent, so the test does not wait inside the dialog's handling of it.
  PostMessageW(dialog.window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(dialog.Ended());
}

void UnusableAppDataShowsTheErrorAndKeepsTheDialog() {
  SystemFolderCopy copy;
  const e2e::Sandbox scratch;
  // Neither folder of this path exists, and line by line below the program is expected to create
  // neither.
  const std::wstring missing = scratch.PathOf(L"missing\\Roaming");
  const std::wstring holding_file = scratch.PathOf(L"Roaming");
  ASSERT_TRUE(CreateDirectoryW(holding_file.c_str(), nullptr));
  // A file holds the name that the program needs for its folder, so the folder cannot be created.
  WriteFileAt(holding_file + L"\\Velmora", "not a folder");
  const std::wstring blocked = scratch.PathOf(L"Blocked");
  ASSERT_TRUE(CreateDirectoryW(blocked.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW((blocked + L"\\Velmora").c_str(), nullptr));
  // Here the folder is there and only the file cannot be opened, so the message expected is the
  // one about writing, not the one about creating.
  ASSERT_TRUE(CreateDirectoryW((blocked + L"\\Velmora\\Velmora.ini").c_str(), nullptr));
  // The app_data pointers belong to the strings above, which must stay unchanged while the table
  // is in use.
  const struct {
    const char* title;
    const wchar_t* app_data;
    std::wstring message;
  } cases[] = {
      {"missing", missing.c_str(), L"Unable to create the folder " + missing + L"\\Velmora."},
      {"a file named Velmora", holding_file.c_str(),
       L"Unable to create the folder " + holding_file + L"\\Velmora."},
      {"the file's place taken by a folder", blocked.c_str(),
       L"Unable to write to " + blocked + L"\\Velmora\\Velmora.ini."},
      {"unset", nullptr, L"Unable to write to %APPDATA%\\Velmora\\Velmora.ini."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Comes before the dialog, which inherits the variable as it starts.
    const AppDataVariable app_data(c.app_data);
    Dialog dialog(copy.Path());
    ASSERT_NE(dialog.window, nullptr);
    dialog.ClickBox(kFullScreenBox);
    dialog.Click(kOkButton);
    const HWND box = e2e::WaitForMessageBox(dialog.process, 5000);
    ASSERT_NE(box, nullptr) << "no error box";
    EXPECT_EQ(e2e::TextOf(box), L"Velmora");
    EXPECT_EQ(e2e::MessageBoxText(box), c.message);
    // Compares pointers, not text: the table holds this very pointer for its first case, so one
    // screenshot is taken.
    if (c.app_data == missing.c_str()) e2e::SaveScreenshot("settings_place_write_error");
    e2e::PressKey(VK_RETURN);
    EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(box); }, 5000));
    // Time for a dialog that closes after the error to be gone, so that finding it running means
    // something.
    Sleep(200);
    EXPECT_TRUE(dialog.process.Running()) << "the dialog closed";
    EXPECT_TRUE(e2e::IsChecked(dialog.At(kFullScreenBox))) << "the entry was lost";
    dialog.Click(kCancelButton);
    EXPECT_TRUE(dialog.Ended());
  }
  EXPECT_FALSE(Exists(scratch.PathOf(L"missing"))) << "the missing APPDATA was made";
  EXPECT_EQ(ReadFileAt(holding_file + L"\\Velmora").value_or(""), "not a folder");
  EXPECT_FALSE(Exists(copy.Beside(L"Velmora.ini"))) << "saved beside the copy";
  EXPECT_FALSE(Exists(copy.Redirected(L"Velmora.ini"))) << "saved into SysWOW64";
}

void LongFolderGivesTheWriteError() {
  const e2e::Sandbox scratch;
  // A copy named v.scr in a folder whose path has 252 characters: the program's path is within
  // MAX_PATH (Windows starts no program beyond it), its settings file's is not.
  const std::wstring root = scratch.PathOf(L"");
  // Fills one folder name up to 252 characters in all, which needs a root shorter than that. The
  // program's path then has 252 + 6 = 258 characters and the settings file's 252 + 12 = 264, on
  // either side of MAX_PATH, 260.
  const std::wstring folder = root + std::wstring(252 - root.size(), L'a');
  const std::wstring program = folder + L"\\v.scr";
  const std::wstring settings_file = folder + L"\\Velmora.ini";
  ASSERT_LT(program.size(), static_cast<size_t>(MAX_PATH));
  ASSERT_GT(settings_file.size(), static_cast<size_t>(MAX_PATH));
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileW(e2e::BuiltScrPath().c_str(), program.c_str(), FALSE));
  Dialog dialog(program);
  ASSERT_NE(dialog.window, nullptr);
  dialog.ClickBox(kShowFpsBox);
  dialog.Click(kOkButton);
  const HWND box = e2e::WaitForMessageBox(dialog.process, 5000);
  ASSERT_NE(box, nullptr) << "no error box";
  EXPECT_EQ(e2e::MessageBoxText(box), L"Unable to write to " + settings_file + L".");
  e2e::PressKey(VK_RETURN);
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_TRUE(e2e::IsChecked(dialog.At(kShowFpsBox))) << "the entry was lost";
  dialog.Click(kCancelButton);
  EXPECT_TRUE(dialog.Ended());
  // Nothing written anywhere: not beside the copy, nor cut to a shorter path.
  EXPECT_FALSE(Exists(L"\\\\?\\" + settings_file));
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((L"\\\\?\\" + folder + L"\\*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  std::vector<std::wstring> names;
  // FindFirstFileW has already given the first entry, so it is taken before asking for the next.
  do {
    if (found.cFileName[0] != L'.') names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The whole list is compared, so a file under a shortened name is caught as well: a path cut to
  // 259 characters would leave one named "Velmor".
  EXPECT_EQ(names, std::vector<std::wstring>{L"v.scr"});
}

}  // namespace place_e2e

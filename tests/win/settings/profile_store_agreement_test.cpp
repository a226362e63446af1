// The portable INI store against the Windows profile functions: the same files read and written
// through both give the program the same values.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/unicode.h"
#include "settings/ini_file.h"
#include "settings/profile_functions_win.h"
#include "settings/settings.h"
#include "support/fuzz_corpus.h"
#include "support/unwritable_file.h"

namespace velmora::settings {
namespace {

const char* const kKeys[] = {"fullscreen",   "fps",  "pictures", "russian",   "background",
                             "bg_move",      "auto", "delay",    "amplitude", "lag",
                             "all_monitors", "FPS",  ";fps",     "extra",     ""};
const char* const kSections[] = {"SETTINGS", "settings", "Other", ""};

struct FileCase {
  const char* title;
  std::string bytes;
};

std::vector<FileCase> Cases() {
  const std::string long_value(1023, '7');
  return {
      {"empty file", ""},
      {"names in other case", "[settings]\r\nFPS=2\r\nDeLaY=0X1f4\r\n"},
      {"blanks around names and values",
       "  [ SETTINGS ]  \r\n  fps  =  7  \r\n\tdelay\t=\t8\t\r\n lag = \x1a"
       "9\x1a\r\n"},
      {"blank inside a name", "[SETTINGS]\r\nf ps=1\r\nam plitude=4\r\n"},
      {"duplicate sections", "[SETTINGS]\nfps=1\n[Other]\nextra=2\n[SETTINGS]\nfps=2\ndelay=3\n"},
      {"duplicate keys", "[SETTINGS]\nfps=1\nfps=2\nFPS=3\n"},
      {"keys before any section", "fps=5\r\nextra=6\r\n[SETTINGS]\r\ndelay=3\r\n"},
      {"empty values", "[SETTINGS]\r\nfps=\r\ndelay\r\namplitude= \r\n"},
      {"LF only", "[SETTINGS]\nfps=1\ndelay=2"},
      {"CR only", "[SETTINGS]\rfps=1\rdelay=2\r"},
      {"mixed line ends", "[SETTINGS]\r\nfps=1\rdelay=3\n\r\nlag=4\n\n\n"},
      {"comments", "; a comment\r\n[SETTINGS]\r\n;fps=1\r\n# delay=4\r\nlag=3 ; tail\r\n"},
      {"quotes", "[SETTINGS]\r\nfps=\"1\"\r\ndelay='250'\r\nlag=\"9\r\namplitude=\"\"\r\n"},
      {"odd section lines",
       "[SETTINGS\r\nfps=1\r\n[SETTINGS]trailing\r\ndelay=2\r\n[]\r\nlag=3\r\n"},
      {"value of 1,023 characters", "[SETTINGS]\r\ndelay=" + long_value + "\r\nfps=1\r\n"},
      {"longer value", "[SETTINGS]\r\ndelay=" + long_value + "12345\r\nfps=1\r\n"},
      {"leading zeros cut by the buffer", "[SETTINGS]\r\nlag=" + std::string(1023, '0') + "7\r\n"},
      {"quoted long values", "[SETTINGS]\r\nfps=\"" + std::string(1022, '1') + "\"\r\ndelay=\"" +
                                 std::string(1023, '2') + "\"\r\nlag=\"" + std::string(1024, '3') +
                                 "\"\r\n"},
      {"hex in every case", "[SETTINGS]\r\ndelay=0x1F4\r\namplitude=0XfFfFfFfF\r\nlag=$1f\r\n"},
      {"numbers out of range",
       "[SETTINGS]\r\ndelay=2147483648\r\namplitude=-2147483648\r\nlag=$100000000\r\n"},
      {"binary bytes", std::string("[SETTINGS]\r\nfps=\x01\x02\x7f\x80\xff\r\ndelay=\xa0"
                                   "5\r\nlag=\x85\r\n")},
      {"zero bytes", std::string("[SETTINGS]\r\nfps=1\0"
                                 "2\r\ndel\0ay=3\r\ndelay=4\r\n",
                                 36)},
      {"UTF-8 signature", "\xEF\xBB\xBF[SETTINGS]\r\nfps=1\r\ndelay=300\r\n"},
  };
}

class ProfileStoreAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "velmora-agreement-" + std::to_string(GetCurrentProcessId()) +
              "-" + std::to_string(GetTickCount());
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  void TearDown() override {
    for (const std::string& path : files_) DeleteFileA(path.c_str());
    for (const std::string& path : folders_) RemoveDirectoryA(path.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  // A fresh file with these bytes; a new name each time, so no cached copy can answer.
  std::string NewFile(const std::string& bytes) {
    const std::string path = folder_ + "\\case" + std::to_string(files_.size()) + ".ini";
    std::ofstream(path, std::ios::binary) << bytes;
    files_.push_back(path);
    return path;
  }
  static std::string Bytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  void ExpectSameValues(const std::string& title, const std::string& system_path,
                        const std::string& portable_path) {
    for (const char* section : kSections) {
      for (const char* key : kKeys) {
        EXPECT_EQ(system_.ReadValue(section, key, system_path),
                  portable_.ReadValue(section, key, portable_path))
            << title << ": [" << section << "] " << key;
      }
    }
    const SaverSettings system = LoadSettingsFrom(system_, system_path);
    const SaverSettings portable = LoadSettingsFrom(portable_, portable_path);
    EXPECT_EQ(system.ShowFps, portable.ShowFps) << title;
    EXPECT_EQ(system.DelayMs, portable.DelayMs) << title;
    EXPECT_EQ(system.AmplitudePixels, portable.AmplitudePixels) << title;
    EXPECT_EQ(system.LagPercent, portable.LagPercent) << title;
    EXPECT_EQ(system.Auto, portable.Auto) << title;
  }

  std::string folder_;
  std::vector<std::string> files_;
  std::vector<std::string> folders_;
  ProfileFunctions system_;
  IniFile portable_;
};

// The "A" function the settings were read with before: the Unicode one must give every file's
// values as it did, in the ANSI code page.
std::string ReadThroughAnsiFunction(const char* section, const char* key, const std::string& path) {
  char buffer[kProfileBufferSize] = {};
  const DWORD length =
      GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, path.c_str());
  return std::string(buffer, std::min<size_t>(length, sizeof buffer - 1));
}

TEST_F(ProfileStoreAgreement, ReadingTheSameFiles) {
  for (const FileCase& c : Cases()) {
    const std::string system_path = NewFile(c.bytes);
    ExpectSameValues(c.title, system_path, NewFile(c.bytes));
    for (const char* section : kSections) {
      for (const char* key : kKeys) {
        EXPECT_EQ(system_.ReadValue(section, key, system_path),
                  ReadThroughAnsiFunction(section, key, system_path))
            << c.title << ": [" << section << "] " << key;
      }
    }
  }
}

// The Unicode function writes the ANSI code page, as the "A" one did, to a file that exists and
// to one it makes: never UTF-16. A letter of the code page outside ASCII shows it (one byte).
TEST_F(ProfileStoreAgreement, WritesTheAnsiCodePageToNewAndExistingFiles) {
  std::string letter;  // e acute in Western code pages, zhe in Cyrillic ones
  for (const wchar_t* candidate : {L"\u00e9", L"\u0436", L"\u03b1"}) {
    if (letter.empty() && AnsiToWide(ToAnsi(candidate)) == candidate) letter = ToAnsi(candidate);
  }
  if (letter.size() != 1) GTEST_SKIP() << "no letter of one byte in this ANSI code page";
  const std::string existing = "[SETTINGS]\r\nfps=" + letter + "\r\n";
  for (const std::string& bytes : {std::string(), existing}) {
    SCOPED_TRACE(bytes.empty() ? "new file" : "existing file");
    const std::string system_path = folder_ + "\\new" + std::to_string(files_.size()) + ".ini";
    const std::string portable_path = system_path + ".portable";
    files_.insert(files_.end(), {system_path, portable_path});
    if (!bytes.empty()) {
      std::ofstream(system_path, std::ios::binary) << bytes;
      std::ofstream(portable_path, std::ios::binary) << bytes;
    }
    for (ProfileStore* store : std::initializer_list<ProfileStore*>{&system_, &portable_}) {
      const std::string& path = store == &system_ ? system_path : portable_path;
      ASSERT_TRUE(store->WriteValue("SETTINGS", "delay", "250", path));
      ASSERT_TRUE(store->WriteValue("SETTINGS", "note", "caf" + letter, path));
    }
    EXPECT_EQ(Bytes(system_path), Bytes(portable_path));
    EXPECT_EQ(system_.ReadValue("SETTINGS", "note", system_path), "caf" + letter);
  }
  EXPECT_EQ(Bytes(files_[files_.size() - 2]),
            "[SETTINGS]\r\nfps=" + letter + "\r\ndelay=250\r\nnote=caf" + letter + "\r\n");
}

// A folder whose name the ANSI code page cannot spell: the settings save and load there, in that
// folder and not in one named with the code page's question marks.
TEST_F(ProfileStoreAgreement, AFolderNameOutsideTheAnsiCodePage) {
  const std::wstring name = L"\u0417\u0430\u0441\u0442\u0430\u0432\u043a\u0430";  // Заставка
  // Wine takes the code page from the locale it runs in (1252 for C.UTF-8, as the tests run).
  if (AnsiToWide(ToAnsi(name)) == name) GTEST_SKIP() << "the ANSI code page spells Cyrillic";
  const std::wstring folder = Widen(folder_) + L"\\" + name;
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const std::string path = Narrow(folder) + "\\Velmora.ini";
  SaverSettings settings = DefaultSettings();
  settings.Pictures = false;
  settings.DelayMs = 1234;
  SaveSettingsTo(system_, path, settings);
  EXPECT_EQ(LoadSettingsFrom(system_, path), settings);
  EXPECT_NE(GetFileAttributesW((folder + L"\\Velmora.ini").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((folder_ + "\\" + ToAnsi(name)).c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileW((folder + L"\\Velmora.ini").c_str());
  RemoveDirectoryW(folder.c_str());
}

// The profile functions take a path of fewer than MAX_PATH characters: one longer is refused
// whole (read as nothing, not written), never cut to a shorter path that is written instead.
TEST_F(ProfileStoreAgreement, APathOfMaxPathCharactersOrMoreIsNeitherReadNorWritten) {
  const auto path_of_length = [&](size_t length) {
    return folder_ + "\\" + std::string(length - folder_.size() - 1, 'v');
  };
  const struct {
    size_t length;
    bool written;
  } cases[] = {{MAX_PATH - 1, true}, {MAX_PATH, false}, {MAX_PATH + 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string path = path_of_length(c.length);
    EXPECT_EQ(system_.WriteValue("SETTINGS", "fps", "1", path), c.written);
    EXPECT_EQ(system_.ReadValue("SETTINGS", "fps", path), c.written ? "1" : "");
    if (c.written) files_.push_back(path);
  }
  try {
    SaveSettingsTo(system_, path_of_length(MAX_PATH), DefaultSettings());
    ADD_FAILURE() << "the save went through";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_of_length(MAX_PATH));
  }
  // Nothing else appeared in the folder: no shorter file in the long one's place.
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder_ + "\\*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  std::vector<std::string> names;
  do {
    if (found.cFileName[0] != '.') names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  EXPECT_EQ(names,
            std::vector<std::string>{path_of_length(MAX_PATH - 1).substr(folder_.size() + 1)});
}

TEST_F(ProfileStoreAgreement, WritingTheSameFiles) {
  SaverSettings settings = DefaultSettings();
  settings.ShowFps = true;
  settings.DelayMs = -17;
  settings.LagPercent = 2147483647;
  for (const FileCase& c : Cases()) {
    const std::string system_path = NewFile(c.bytes);
    const std::string portable_path = NewFile(c.bytes);
    SaveSettingsTo(system_, system_path, settings);
    SaveSettingsTo(portable_, portable_path, settings);
    ASSERT_TRUE(system_.WriteValue("Other", "extra", "x", system_path));
    ASSERT_TRUE(portable_.WriteValue("Other", "extra", "x", portable_path));
    ExpectSameValues(c.title, system_path, portable_path);
    // Each store also reads what the other one wrote.
    ExpectSameValues(c.title, portable_path, system_path);
    EXPECT_EQ(Bytes(system_path), Bytes(portable_path)) << c.title;
  }
}

// Files made of the characters that matter to the format, and the fuzzers' corpus. Zero bytes
// and the UTF-8 signature inside a file are left to the hand-written cases: the profile
// functions decode a signed file's text, which the portable store keeps as bytes.
std::vector<FileCase> GeneratedCases() {
  static const std::string pieces[] = {"[",     "]",    "=",        "\r",       "\n",    "\r\n",
                                       " ",     "\t",   "\x1a",     "\"",       "'",     ";",
                                       "\xa0",  "\xff", "SETTINGS", "settings", "Other", "fps",
                                       "delay", "lag",  "1",        "0x1F4",    "$ff",   "-5"};
  std::vector<FileCase> cases;
  std::mt19937 random(2026);
  for (int i = 0; i < 300; ++i) {
    std::string bytes;
    const int count = static_cast<int>(random() % 60);
    for (int piece = 0; piece < count; ++piece) bytes += pieces[random() % std::size(pieces)];
    cases.push_back({"generated file", bytes});
  }
  for (const test_support::CorpusFile& file : test_support::FuzzCorpus("ini_text")) {
    const std::string& text = file.bytes;
    if (text.find('\0') == std::string::npos && text.find("\xEF\xBB\xBF") == std::string::npos) {
      cases.push_back({"fuzz corpus file", text});
    }
  }
  return cases;
}

TEST_F(ProfileStoreAgreement, ReadingAndWritingGeneratedFiles) {
  SaverSettings settings = DefaultSettings();
  settings.Pictures = false;
  settings.AmplitudePixels = 321;
  int index = 0;
  for (const FileCase& c : GeneratedCases()) {
    const std::string title = std::string(c.title) + " #" + std::to_string(index++);
    const std::string system_path = NewFile(c.bytes);
    const std::string portable_path = NewFile(c.bytes);
    ExpectSameValues(title, system_path, portable_path);
    SaveSettingsTo(system_, system_path, settings);
    SaveSettingsTo(portable_, portable_path, settings);
    ExpectSameValues(title, system_path, portable_path);
    EXPECT_EQ(Bytes(system_path), Bytes(portable_path)) << title;
  }
}

TEST_F(ProfileStoreAgreement, WritingAnUnchangedValueLeavesTheFileAlone) {
  const std::string bytes = "[SETTINGS]\nfullscreen=0\n\n; note\n";
  const std::string system_path = NewFile(bytes);
  const std::string portable_path = NewFile(bytes);
  EXPECT_TRUE(system_.WriteValue("SETTINGS", "fullscreen", "0", system_path));
  EXPECT_TRUE(portable_.WriteValue("SETTINGS", "fullscreen", "0", portable_path));
  EXPECT_EQ(Bytes(system_path), bytes);
  EXPECT_EQ(Bytes(portable_path), bytes);
}

TEST_F(ProfileStoreAgreement, AFolderInPlaceOfTheFileCannotBeWritten) {
  const std::string path = folder_ + "\\Velmora.ini";
  ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
  folders_.push_back(path);
  for (ProfileStore* store : std::initializer_list<ProfileStore*>{&system_, &portable_}) {
    try {
      SaveSettingsTo(*store, path, DefaultSettings());
      ADD_FAILURE() << "the save went through";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(store->ReadValue("SETTINGS", "delay", path), "");
  }
  EXPECT_FALSE(system_.WriteValue("SETTINGS", "fps", "1", folder_ + "\\missing\\Velmora.ini"));
  EXPECT_FALSE(portable_.WriteValue("SETTINGS", "fps", "1", folder_ + "\\missing\\Velmora.ini"));
}

// A file that others hold open for reading only: both stores read it, and neither writes it,
// not even a value that it already holds.
TEST_F(ProfileStoreAgreement, AFileThatCannotBeWrittenFailsEvenForTheValuesItHolds) {
  const std::string bytes = "[SETTINGS]\r\nfullscreen=0\r\ndelay=200\r\n";
  for (ProfileStore* store : std::initializer_list<ProfileStore*>{&system_, &portable_}) {
    const std::string path = NewFile(bytes);
    const bool unchanged_written = test_support::WithUnwritableFile(
        path, [&] { return store->WriteValue("SETTINGS", "fullscreen", "0", path); });
    const bool changed_written = test_support::WithUnwritableFile(
        path, [&] { return store->WriteValue("SETTINGS", "delay", "300", path); });
    std::string read;
    const bool save_failed = test_support::WithUnwritableFile(path, [&] {
      read = store->ReadValue("SETTINGS", "delay", path);
      try {
        SaveSettingsTo(*store, path, DefaultSettings());
        return false;
      } catch (const std::runtime_error& error) {
        return error.what() == "Unable to write to " + path;
      }
    });
    const char* name = store == &system_ ? "profile functions" : "portable store";
    EXPECT_FALSE(unchanged_written) << name;
    EXPECT_FALSE(changed_written) << name;
    EXPECT_TRUE(save_failed) << name;
    EXPECT_EQ(read, "200") << name;
    EXPECT_EQ(Bytes(path), bytes) << name;
  }
}

// The test program lies in no system folder: its settings are beside it, named in full whatever
// the ANSI code page can spell.
TEST(SettingsFilePath, LiesBesideTheRunningModule) {
  std::wstring module(32768, L'\0');
  module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
  EXPECT_EQ(SettingsFilePath(),
            Narrow(module.substr(0, module.find_last_of(L"\\:") + 1)) + "Velmora.ini");
}

}  // namespace
}  // namespace velmora::settings

// Loading and saving the settings through the portable INI store.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "settings/ini_file.h"
#include "support/file_bytes.h"
#include "support/temporary_folder.h"
#include "support/unwritable_file.h"

namespace velmora::settings {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
 protected:
  std::string Path() const { return folder_.PathOf("Velmora.ini").string(); }
  void Write(const std::string& bytes) const { folder_.Write("Velmora.ini", bytes); }
  std::string Read() const { return test_support::ReadFileBytes(Path()); }
  SaverSettings Load() const { return LoadSettingsFrom(IniFile(), Path()); }

  test_support::TemporaryFolder folder_{"velmora-settings"};
  IniFile store_;
};

TEST_F(SettingsFile, MissingFileGivesEveryDefault) {
  const SaverSettings settings = Load();
  EXPECT_FALSE(settings.FullScreen);
  EXPECT_FALSE(settings.ShowFps);
  EXPECT_TRUE(settings.Pictures);
  EXPECT_FALSE(settings.Russian);
  EXPECT_TRUE(settings.Background);
  EXPECT_FALSE(settings.BackgroundMove);
  EXPECT_TRUE(settings.Auto);
  EXPECT_EQ(settings.DelayMs, 200);
  EXPECT_EQ(settings.AmplitudePixels, 50);
  EXPECT_EQ(settings.LagPercent, 80);
  EXPECT_TRUE(settings.AllMonitors);
  EXPECT_FALSE(settings.Wander);
  EXPECT_EQ(settings.BrightnessPercent, 100);
}

TEST_F(SettingsFile, EachValueIsReadByItsRuleOrTakesItsDefault) {
  struct Case {
    std::string line;
    SaverSettings expected = DefaultSettings();
  };
  const auto with = [](auto change) {
    SaverSettings settings = DefaultSettings();
    change(settings);
    return settings;
  };
  const Case cases[] = {
      {"fps=2", with([](SaverSettings& s) { s.ShowFps = true; })},
      {"fps=-1", with([](SaverSettings& s) { s.ShowFps = true; })},
      {"fps=0x0", with([](SaverSettings&) {})},
      {"fps=yes", with([](SaverSettings&) {})},
      {"fps=true", with([](SaverSettings&) {})},
      {"fps=", with([](SaverSettings&) {})},
      {"pictures=0", with([](SaverSettings& s) { s.Pictures = false; })},
      {"pictures=junk", with([](SaverSettings&) {})},
      {"auto=$0", with([](SaverSettings& s) { s.Auto = false; })},
      {"russian=1", with([](SaverSettings& s) { s.Russian = true; })},
      {"bg_move=7", with([](SaverSettings& s) { s.BackgroundMove = true; })},
      {"background=0", with([](SaverSettings& s) { s.Background = false; })},
      {"fullscreen=1", with([](SaverSettings& s) { s.FullScreen = true; })},
      {"all_monitors=0", with([](SaverSettings& s) { s.AllMonitors = false; })},
      {"all_monitors=-7", with([](SaverSettings&) {})},
      {"all_monitors=0x0", with([](SaverSettings& s) { s.AllMonitors = false; })},
      {"all_monitors=$0", with([](SaverSettings& s) { s.AllMonitors = false; })},
      {"all_monitors=off", with([](SaverSettings&) {})},
      {"all_monitors=", with([](SaverSettings&) {})},
      {"ALL_MONITORS = 0 ", with([](SaverSettings& s) { s.AllMonitors = false; })},
      {"wander=1", with([](SaverSettings& s) { s.Wander = true; })},
      {"wander=-3", with([](SaverSettings& s) { s.Wander = true; })},
      {"wander=$A", with([](SaverSettings& s) { s.Wander = true; })},
      {"wander=on", with([](SaverSettings&) {})},
      {"wander=", with([](SaverSettings&) {})},
      // The record keeps any brightness: the drawing clamps it, the dialog shows it clamped.
      {"brightness=0", with([](SaverSettings& s) { s.BrightnessPercent = 0; })},
      {"brightness=5", with([](SaverSettings& s) { s.BrightnessPercent = 5; })},
      {"brightness=150", with([](SaverSettings& s) { s.BrightnessPercent = 150; })},
      {"brightness=-1", with([](SaverSettings& s) { s.BrightnessPercent = -1; })},
      {"brightness=0x32", with([](SaverSettings& s) { s.BrightnessPercent = 50; })},
      {"BRIGHTNESS = 70 ", with([](SaverSettings& s) { s.BrightnessPercent = 70; })},
      {"brightness=50%", with([](SaverSettings&) {})},
      {"brightness=", with([](SaverSettings&) {})},
      {"delay=0x1F4", with([](SaverSettings& s) { s.DelayMs = 500; })},
      {"delay=0X1f4", with([](SaverSettings& s) { s.DelayMs = 500; })},
      {"delay=$1F4", with([](SaverSettings& s) { s.DelayMs = 500; })},
      {"delay=0x", with([](SaverSettings&) {})},
      {"delay=1e3", with([](SaverSettings&) {})},
      {"delay=-$10", with([](SaverSettings&) {})},
      {"delay=5", with([](SaverSettings& s) { s.DelayMs = 5; })},
      {"amplitude=9999", with([](SaverSettings& s) { s.AmplitudePixels = 9999; })},
      {"amplitude=0xFFFFFFFF", with([](SaverSettings& s) { s.AmplitudePixels = -1; })},
      {"amplitude=2147483647", with([](SaverSettings& s) { s.AmplitudePixels = 2147483647; })},
      {"amplitude=-2147483648", with([](SaverSettings& s) { s.AmplitudePixels = INT32_MIN; })},
      {"amplitude=2147483648", with([](SaverSettings&) {})},
      {"lag=150", with([](SaverSettings& s) { s.LagPercent = 150; })},
      {"lag=\"90\"", with([](SaverSettings& s) { s.LagPercent = 90; })},
      {"LAG = 10 ", with([](SaverSettings& s) { s.LagPercent = 10; })},
      // Only the first 1,023 characters are read: here all zeros.
      {"lag=" + std::string(1023, '0') + "7", with([](SaverSettings& s) { s.LagPercent = 0; })},
      {"lag=" + std::string(1022, '0') + "7", with([](SaverSettings& s) { s.LagPercent = 7; })},
      {"lag=\x01\x02\xff\xfe", with([](SaverSettings&) {})},
  };
  for (const Case& c : cases) {
    Write("[Settings]\r\n" + c.line + "\r\n");
    EXPECT_TRUE(Load() == c.expected) << c.line;
  }
}

TEST_F(SettingsFile, SavingDefaultsIntoAnEmptyFolderWritesTheKeysInOrder) {
  SaveSettingsTo(store_, Path(), DefaultSettings());
  EXPECT_EQ(Read(),
            "[SETTINGS]\r\nfullscreen=0\r\nfps=0\r\npictures=1\r\nrussian=0\r\nbackground=1\r\n"
            "bg_move=0\r\nauto=1\r\ndelay=200\r\namplitude=50\r\nlag=80\r\nall_monitors=1\r\n"
            "wander=0\r\nbrightness=100\r\n");
}

// A file an older version wrote holds every key but the newest: those take their defaults, and
// a save adds them after the others, in their order.
TEST_F(SettingsFile, AFileWithoutTheNewestKeysReadsTheirDefaultsAndASaveAppendsThem) {
  const std::string older =
      "[SETTINGS]\r\nfullscreen=0\r\nfps=1\r\npictures=1\r\nrussian=0\r\nbackground=1\r\n"
      "bg_move=0\r\nauto=0\r\ndelay=300\r\namplitude=50\r\nlag=80\r\n";
  const struct {
    std::string file;
    std::string appended;
  } cases[] = {
      {older, "all_monitors=0\r\nwander=1\r\nbrightness=40\r\n"},
      {older + "all_monitors=1\r\n", "wander=1\r\nbrightness=40\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appended);
    Write(c.file);
    SaverSettings settings = Load();
    EXPECT_TRUE(settings.AllMonitors);
    EXPECT_FALSE(settings.Wander);
    EXPECT_EQ(settings.BrightnessPercent, 100);
    EXPECT_TRUE(settings.ShowFps);
    EXPECT_EQ(settings.DelayMs, 300);
    if (c.appended.starts_with("all_monitors")) settings.AllMonitors = false;
    settings.Wander = true;
    settings.BrightnessPercent = 40;
    SaveSettingsTo(store_, Path(), settings);
    EXPECT_EQ(Read(), c.file + c.appended);
  }
}

TEST_F(SettingsFile, SavedValuesLoadBackAndOtherLinesStay) {
  Write("[Other]\r\nkeep=this\r\n[SETTINGS]\r\nextra=1\r\ndelay=77\r\n");
  std::mt19937 random(12345);
  for (int round = 0; round < 50; ++round) {
    SaverSettings settings = DefaultSettings();
    settings.FullScreen = random() & 1;
    settings.ShowFps = random() & 1;
    settings.Pictures = random() & 1;
    settings.Russian = random() & 1;
    settings.Background = random() & 1;
    settings.BackgroundMove = random() & 1;
    settings.Auto = random() & 1;
    settings.AllMonitors = random() & 1;
    settings.Wander = random() & 1;
    settings.DelayMs = static_cast<int32_t>(random());
    settings.AmplitudePixels = round == 0 ? INT32_MIN : static_cast<int32_t>(random());
    settings.LagPercent = round == 0 ? INT32_MAX : static_cast<int32_t>(random() % 200) - 100;
    settings.BrightnessPercent = round == 0 ? -1 : static_cast<int32_t>(random() % 300) - 100;
    SaveSettingsTo(store_, Path(), settings);
    ASSERT_TRUE(Load() == settings) << round;
  }
  EXPECT_EQ(store_.ReadValue("Other", "keep", Path()), "this");
  EXPECT_EQ(store_.ReadValue("SETTINGS", "extra", Path()), "1");
}

TEST_F(SettingsFile, UnwritableFileFailsAtTheFirstKeyNamingThePath) {
  fs::create_directory(Path());  // a folder of that name: not even root can write it as a file
  try {
    SaveSettingsTo(store_, Path(), DefaultSettings());
    FAIL() << "the save went through";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + Path());
  }
  EXPECT_TRUE(Load() == DefaultSettings());
}

// Lets a given number of writes through and fails the next one.
class FailingStore final : public ProfileStore {
 public:
  explicit FailingStore(int writes_allowed) : writes_left_(writes_allowed) {}
  std::string ReadValue(const std::string& section, const std::string& key,
                        const std::string& path) const override {
    return file_.ReadValue(section, key, path);
  }
  bool WriteValue(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) override {
    attempted.push_back(key);
    if (writes_left_-- <= 0) return false;
    return file_.WriteValue(section, key, value, path);
  }
  std::vector<std::string> attempted;

 private:
  int writes_left_;
  IniFile file_;
};

TEST_F(SettingsFile, KeysBeforeAFailedOneStayWrittenAndLaterOnesKeepTheirValues) {
  Write("[SETTINGS]\r\nfps=0\r\ndelay=300\r\nlag=40\r\n");
  SaverSettings settings = DefaultSettings();
  settings.ShowFps = true;
  settings.DelayMs = 999;
  settings.LagPercent = 10;
  FailingStore store(7);
  EXPECT_THROW(SaveSettingsTo(store, Path(), settings, "C:\\shown\\Velmora.ini"),
               std::runtime_error);
  EXPECT_EQ(store.attempted, (std::vector<std::string>{"fullscreen", "fps", "pictures", "russian",
                                                       "background", "bg_move", "auto", "delay"}));
  const SaverSettings loaded = Load();
  EXPECT_TRUE(loaded.ShowFps);
  EXPECT_EQ(loaded.DelayMs, 300);
  EXPECT_EQ(loaded.LagPercent, 40);

  FailingStore refusing(0);
  try {
    SaveSettingsTo(refusing, Path(), settings, "C:\\shown\\Velmora.ini");
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to C:\\shown\\Velmora.ini");
  }
}

// The first key already holds the value to save, so nothing about the file's text tells the
// save that it cannot write.
TEST_F(SettingsFile, AFileThatCannotBeWrittenFailsAtTheFirstKeyEvenWhenItHoldsTheValues) {
  SaveSettingsTo(store_, Path(), DefaultSettings());
  const std::string before = Read();
  const bool failed_at_first_key = test_support::WithUnwritableFile(Path(), [&] {
    FailingStore store(static_cast<int>(kSettingFields.size()));  // lets every write through
    try {
      SaveSettingsTo(store, Path(), DefaultSettings());
      return false;
    } catch (const std::runtime_error& error) {
      return error.what() == "Unable to write to " + Path() &&
             store.attempted == std::vector<std::string>{"fullscreen"};
    }
  });
  EXPECT_TRUE(failed_at_first_key);
  EXPECT_EQ(Read(), before);
}

TEST_F(SettingsFile, AnyBytesLoadWithoutFailing) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = "[SETTINGS]\n";
    const int length = static_cast<int>(random() % 3000);
    for (int i = 0; i < length; ++i) {
      // Mostly the characters that matter to the format, some of anything.
      const char interesting[] = "=[]\r\n \"'$0xX-+19AFaf";
      bytes += random() % 4 ? interesting[random() % (sizeof interesting - 1)]
                            : static_cast<char>(random());
    }
    Write(bytes);
    EXPECT_NO_THROW(Load());
  }
  fs::remove(Path());
  fs::create_directory(Path());
  EXPECT_TRUE(Load() == DefaultSettings()) << "an unreadable file gives the defaults";
}

TEST(SettingsPath, BesideTheModule) {
  struct Case {
    std::string module;
    std::string separators;
    std::string path;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Velmora\\Velmora.scr", "\\:", "C:\\Program Files\\Velmora\\Velmora.ini"},
      {"C:\\WINDOWS\\system32\\VELMORA.SCR", "\\:", "C:\\WINDOWS\\system32\\Velmora.ini"},
      {"C:Velmora.scr", "\\:", "C:Velmora.ini"},
      {"\\\\server\\share\\v.scr", "\\:", "\\\\server\\share\\Velmora.ini"},
      {"\\\\?\\C:\\long\\v.scr", "\\:", "\\\\?\\C:\\long\\Velmora.ini"},
      {"C:\\dir/with/slashes.scr", "\\:", "C:\\Velmora.ini"},
      {"Velmora.scr", "\\:", "Velmora.ini"},
      {"", "\\:", "Velmora.ini"},
      {"/usr/lib/velmora/velmora", "/", "/usr/lib/velmora/Velmora.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsPathBeside(c.module, c.separators), c.path);
}

#ifndef _WIN32
TEST(SettingsPath, NativeFileLiesBesideTheTestProgram) {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(SettingsFilePath(), (program.parent_path() / "Velmora.ini").string());
}
#endif

}  // namespace
}  // namespace velmora::settings

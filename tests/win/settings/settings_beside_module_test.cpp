// LoadSettings and SaveSettings on the file beside the running module, through the profile
// functions.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "settings/settings.h"

namespace velmora::settings {
namespace {

// Leaves no settings file or folder behind, whatever the test did.
class SettingsBesideModule : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  void Clear() const {
    DeleteFileW(Widen(path_).c_str());
    RemoveDirectoryW(Widen(path_).c_str());
  }
  const std::string path_ = SettingsFilePath();
};

TEST_F(SettingsBesideModule, SavedSettingsLoadBack) {
  SaverSettings settings = DefaultSettings();
  settings.FullScreen = true;
  settings.Russian = true;
  settings.Auto = false;
  settings.DelayMs = 9999;
  settings.AmplitudePixels = -5;
  settings.LagPercent = 0;
  SaveSettings(settings);
  const SaverSettings loaded = LoadSettings();
  EXPECT_TRUE(loaded.FullScreen);
  EXPECT_TRUE(loaded.Russian);
  EXPECT_FALSE(loaded.Auto);
  EXPECT_TRUE(loaded.Pictures);
  EXPECT_EQ(loaded.DelayMs, 9999);
  EXPECT_EQ(loaded.AmplitudePixels, -5);
  EXPECT_EQ(loaded.LagPercent, 0);
}

TEST_F(SettingsBesideModule, AFolderInItsPlaceFailsWithTheFullPath) {
  ASSERT_TRUE(CreateDirectoryW(Widen(path_).c_str(), nullptr));
  try {
    SaveSettings(DefaultSettings());
    FAIL() << "the save went through";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_);
  }
  const SaverSettings loaded = LoadSettings();
  EXPECT_EQ(loaded.DelayMs, 200);
  EXPECT_TRUE(loaded.Auto);
}

}  // namespace
}  // namespace velmora::settings

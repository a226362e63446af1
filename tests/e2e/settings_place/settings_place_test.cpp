// The settings' place of the 64-bit Velmora.scr end to end (settings_place_run.h).
#include <gtest/gtest.h>

#include "e2e/settings_place/settings_place_run.h"

namespace {

TEST(SettingsPlace, CyrillicFolderKeepsItsSettingsAndPictures) {
  place_e2e::CyrillicFolderKeepsItsSettingsAndPictures();
}

TEST(SettingsPlace, SystemFolderCopyKeepsEachUsersFilesInAppData) {
  place_e2e::SystemFolderCopyKeepsEachUsersFilesInAppData();
}

TEST(SettingsPlace, UnusableAppDataShowsTheErrorAndKeepsTheDialog) {
  place_e2e::UnusableAppDataShowsTheErrorAndKeepsTheDialog();
}

TEST(SettingsPlace, LongFolderGivesTheWriteError) {
  place_e2e::LongFolderGivesTheWriteError();
}

}  // namespace

// The settings' place of the shipped 32-bit Velmora.scr (e2e/settings_place): in System32 of
// 64-bit Windows it runs under WoW64, where its look-ups beside itself would go to SysWOW64.
#include <gtest/gtest.h>

#include "e2e/settings_place/settings_place_run.h"

namespace {

TEST(SettingsPlaceWin32, CyrillicFolderKeepsItsSettingsAndPictures) {
  place_e2e::CyrillicFolderKeepsItsSettingsAndPictures();
}

TEST(SettingsPlaceWin32, SystemFolderCopyKeepsEachUsersFilesInAppData) {
  place_e2e::SystemFolderCopyKeepsEachUsersFilesInAppData();
}

TEST(SettingsPlaceWin32, UnusableAppDataShowsTheErrorAndKeepsTheDialog) {
  place_e2e::UnusableAppDataShowsTheErrorAndKeepsTheDialog();
}

TEST(SettingsPlaceWin32, LongFolderGivesTheWriteError) {
  place_e2e::LongFolderGivesTheWriteError();
}

}  // namespace

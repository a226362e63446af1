// The settings file in the running copy's place (settings_place.h), through the Windows profile
// functions.
#include <windows.h>

#include <stdexcept>

#include "base/unicode.h"
#include "settings/profile_functions_win.h"
#include "settings/settings.h"
#include "settings/settings_place.h"

namespace velmora::settings {
namespace {

std::string FileIn(const SettingsPlace& place) {
  return Narrow(place.folder) + std::string(kSettingsFileName);
}

// The per-user folder, made when missing (its parent, the user's application data, never is);
// throws naming it when it cannot be made or is not a folder.
void MakeUserFolder(const SettingsPlace& place) {
  std::wstring folder = place.folder;
  folder.pop_back();
  if (CreateDirectoryW(folder.c_str(), nullptr)) return;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  throw std::runtime_error("Unable to create the folder " + Narrow(folder));
}

}  // namespace

std::string SettingsFilePath() {
  return FileIn(CurrentSettingsPlace());
}

SaverSettings LoadSettings() {
  const SettingsPlace place = CurrentSettingsPlace();
  if (!place.nameable) return LoadSettingsFrom(ProfileFunctions(), {});
  return LoadSettingsFrom(ProfileFunctions(), FileIn(place));
}

void SaveSettings(const SaverSettings& settings) {
  const SettingsPlace place = CurrentSettingsPlace();
  const std::string path = FileIn(place);
  if (!place.nameable) throw std::runtime_error("Unable to write to " + path);
  if (place.per_user) MakeUserFolder(place);
  ProfileFunctions store;
  SaveSettingsTo(store, path, settings);
}

}  // namespace velmora::settings

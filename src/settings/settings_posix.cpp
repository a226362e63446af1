// The settings file beside the running program on systems without the profile functions.
#ifndef _WIN32

#include <unistd.h>

#include <climits>

#include "settings/ini_file.h"
#include "settings/settings.h"

namespace velmora::settings {

std::string SettingsFilePath() {
  char module_path[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", module_path, sizeof module_path - 1);
  return SettingsPathBeside(length > 0 ? std::string_view(module_path, length) : std::string_view(),
                            "/");
}

SaverSettings LoadSettings() {
  return LoadSettingsFrom(IniFile(), SettingsFilePath());
}

void SaveSettings(const SaverSettings& settings) {
  IniFile store;
  SaveSettingsTo(store, SettingsFilePath(), settings);
}

}  // namespace velmora::settings

#endif

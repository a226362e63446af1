// The settings file beside the running module, through the Windows profile functions.
#include "base/module_path.h"
#include "base/unicode.h"
#include "settings/profile_functions_win.h"
#include "settings/settings.h"

namespace velmora::settings {

// In the ANSI code page, as the profile functions take it.
std::string SettingsFilePath() {
  return SettingsPathBeside(ToAnsi(ModuleFileName()), kWindowsPathSeparators);
}

SaverSettings LoadSettings() {
  return LoadSettingsFrom(ProfileFunctions(), SettingsFilePath());
}

void SaveSettings(const SaverSettings& settings) {
  const std::string path = SettingsFilePath();
  ProfileFunctions store;
  // Messages are UTF-8 like every other text a person reads; the path is in the ANSI code page.
  SaveSettingsTo(store, path, settings, AnsiToUtf8(path));
}

}  // namespace velmora::settings

// The saver's ten user settings and the INI file beside the module that keeps them.
// Portable: the file access goes through a ProfileStore (Win32 profile functions or IniFile).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct SaverSettings {
  bool FullScreen = false;
  bool ShowFps = false;
  bool Pictures = true;
  bool Russian = false;
  bool Background = true;
  bool BackgroundMove = false;
  bool Auto = true;
  int32_t DelayMs = 200;
  int32_t AmplitudePixels = 50;
  int32_t LagPercent = 80;
};

// Full path of "Velmora.ini" in the folder of the running module; computed anew on every call.
std::string SettingsFilePath();

// Never fails: every missing or unreadable value takes its default.
SaverSettings LoadSettings();

// Writes the ten keys in their fixed order; throws std::runtime_error
// "Unable to write to <path>" at the first key that cannot be written.
void SaveSettings(const SaverSettings& settings);

class ProfileStore;

// The same through a given store and file. `shown_path` is the path as the error message
// names it (the file path itself when empty).
SaverSettings LoadSettingsFrom(const ProfileStore& store, const std::string& path);
void SaveSettingsTo(ProfileStore& store, const std::string& path, const SaverSettings& settings,
                    const std::string& shown_path = {});

// "Velmora.ini" in the folder of `module_path`: everything up to its last path separator (any
// of `separators`); just the file name when there is none.
std::string SettingsPathBeside(const std::string& module_path, const std::string& separators);

}  // namespace velmora

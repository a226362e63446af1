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

}  // namespace velmora

// The saver's thirteen user settings, described once in a table (key, field, default, the setup
// dialog's range) from which loading, saving, the dialog and the saver all work, and the INI file
// in the settings' place (settings_place.h) that keeps them. Portable: file access goes through a
// ProfileStore.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::settings {

struct SaverSettings {
  bool FullScreen = false;
  bool ShowFps = false;
  bool Pictures = false;
  bool Russian = false;
  bool Background = false;
  bool BackgroundMove = false;
  bool Auto = false;
  int32_t DelayMs = 0;
  int32_t AmplitudePixels = 0;
  int32_t LagPercent = 0;
  bool AllMonitors = false;
  bool Wander = false;
  int32_t BrightnessPercent = 0;
  friend bool operator==(const SaverSettings&, const SaverSettings&) = default;
};

// What the setup dialog's number field for a setting accepts.
struct DialogRange {
  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  int32_t Increment = 1;
  int MaxLength = 0;  // characters the field holds; 0: no limit
};

// One setting: a flag (stored as an integer, any non-zero value on) or a signed 32-bit number.
struct SettingField {
  std::string_view key;
  bool SaverSettings::*flag = nullptr;       // set for a flag
  int32_t SaverSettings::*number = nullptr;  // set for a number
  int32_t default_value = 0;                 // a flag's default is 1 (on) or 0 (off)
  DialogRange range{};                       // numbers only
};

// In the order the settings are written, loaded, shown and applied: the first seven flags, the
// first three numbers, then the settings added since, each after the keys that older files
// already hold.
inline constexpr std::array<SettingField, 13> kSettingFields = {{
    {"fullscreen", &SaverSettings::FullScreen, nullptr, 0},
    {"fps", &SaverSettings::ShowFps, nullptr, 0},
    {"pictures", &SaverSettings::Pictures, nullptr, 1},
    {"russian", &SaverSettings::Russian, nullptr, 0},
    {"background", &SaverSettings::Background, nullptr, 1},
    {"bg_move", &SaverSettings::BackgroundMove, nullptr, 0},
    {"auto", &SaverSettings::Auto, nullptr, 1},
    {"delay", nullptr, &SaverSettings::DelayMs, 200, {10, 9999, 10, 4}},
    {"amplitude", nullptr, &SaverSettings::AmplitudePixels, 50, {0, 500, 10, 3}},
    {"lag", nullptr, &SaverSettings::LagPercent, 80, {0, 99, 1, 2}},
    {"all_monitors", &SaverSettings::AllMonitors, nullptr, 1},
    {"wander", &SaverSettings::Wander, nullptr, 0},
    {"brightness", nullptr, &SaverSettings::BrightnessPercent, 100, {10, 100, 10, 3}},
}};

// The setup dialog's range of a number setting.
constexpr DialogRange RangeOf(int32_t SaverSettings::*setting) {
  for (const SettingField& field : kSettingFields) {
    if (field.number == setting) return field.range;
  }
  return {};
}

constexpr SaverSettings DefaultSettings() {
  SaverSettings settings;
  for (const SettingField& field : kSettingFields) {
    if (field.flag) settings.*field.flag = field.default_value != 0;
    if (field.number) settings.*field.number = field.default_value;
  }
  return settings;
}

// The settings file's name, and the picture folder's, in the folder that holds both.
inline constexpr std::string_view kSettingsFileName = "Velmora.ini";
inline constexpr std::wstring_view kPictureFolderName = L"pict";

// Full path of "Velmora.ini" (UTF-8) in the running copy's place: beside the module, or for a copy
// in a system folder in %APPDATA%\Velmora (settings_place.h); computed anew on every call.
std::string SettingsFilePath();

// Never fails: every missing or unreadable value takes its default.
SaverSettings LoadSettings();

// Writes the thirteen keys in their fixed order; throws std::runtime_error
// "Unable to write to <path>" at the first key that cannot be written. A per-user place's folder
// is made first ("Unable to create the folder <folder>" when it cannot be).
void SaveSettings(const SaverSettings& settings);

class ProfileStore;

// The same through a given store and file. `shown_path` is the path as the error message names it
// (the file path itself when empty).
SaverSettings LoadSettingsFrom(const ProfileStore& store, const std::string& path);
void SaveSettingsTo(ProfileStore& store, const std::string& path, const SaverSettings& settings,
                    const std::string& shown_path = {});

// "Velmora.ini" in the folder of `module_path`: everything up to its last path separator (any of
// `separators`); just the file name when there is none.
std::string SettingsPathBeside(std::string_view module_path, std::string_view separators);

}  // namespace velmora::settings

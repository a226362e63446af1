// Loading and saving the settings through a profile store, row by row of the settings table.
#include "settings/settings.h"

#include <stdexcept>

#include "base/module_path.h"
#include "settings/profile_store.h"
#include "settings/setting_integer.h"

namespace velmora::settings {
namespace {

constexpr const char* kSection = "SETTINGS";

}  // namespace

SaverSettings LoadSettingsFrom(const ProfileStore& store, const std::string& path) {
  SaverSettings settings;
  for (const SettingField& field : kSettingFields) {
    // A flag reads as an integer with 1 or 0 as its default, and is on when not 0.
    const int32_t value = SettingIntegerOr(store.ReadValue(kSection, std::string(field.key), path),
                                           field.default_value);
    if (field.flag) settings.*field.flag = value != 0;
    if (field.number) settings.*field.number = value;
  }
  return settings;
}

void SaveSettingsTo(ProfileStore& store, const std::string& path, const SaverSettings& settings,
                    const std::string& shown_path) {
  for (const SettingField& field : kSettingFields) {
    const std::string text =
        field.flag ? (settings.*field.flag ? "1" : "0") : std::to_string(settings.*field.number);
    if (!store.WriteValue(kSection, std::string(field.key), text, path)) {
      throw std::runtime_error("Unable to write to " + (shown_path.empty() ? path : shown_path));
    }
  }
}

std::string SettingsPathBeside(std::string_view module_path, std::string_view separators) {
  return FolderOf(module_path, separators) + std::string(kSettingsFileName);
}

}  // namespace velmora::settings

// Loading and saving the ten settings through a profile store, with their keys, defaults and
// write order.
#include "app/settings.h"

#include <stdexcept>

#include "app/profile_store.h"
#include "app/setting_integer.h"

namespace velmora {
namespace {

constexpr const char* kSection = "SETTINGS";
constexpr const char* kFileName = "Velmora.ini";

int32_t ReadInteger(const ProfileStore& store, const std::string& path, const char* key,
                    int32_t fallback) {
  return SettingIntegerOr(store.ReadValue(kSection, key, path), fallback);
}

bool ReadFlag(const ProfileStore& store, const std::string& path, const char* key, bool fallback) {
  return ReadInteger(store, path, key, fallback ? 1 : 0) != 0;
}

}  // namespace

SaverSettings LoadSettingsFrom(const ProfileStore& store, const std::string& path) {
  const SaverSettings defaults;
  SaverSettings settings;
  settings.FullScreen = ReadFlag(store, path, "fullscreen", defaults.FullScreen);
  settings.ShowFps = ReadFlag(store, path, "fps", defaults.ShowFps);
  settings.Pictures = ReadFlag(store, path, "pictures", defaults.Pictures);
  settings.Russian = ReadFlag(store, path, "russian", defaults.Russian);
  settings.Background = ReadFlag(store, path, "background", defaults.Background);
  settings.BackgroundMove = ReadFlag(store, path, "bg_move", defaults.BackgroundMove);
  settings.Auto = ReadFlag(store, path, "auto", defaults.Auto);
  settings.DelayMs = ReadInteger(store, path, "delay", defaults.DelayMs);
  settings.AmplitudePixels = ReadInteger(store, path, "amplitude", defaults.AmplitudePixels);
  settings.LagPercent = ReadInteger(store, path, "lag", defaults.LagPercent);
  return settings;
}

void SaveSettingsTo(ProfileStore& store, const std::string& path, const SaverSettings& settings,
                    const std::string& shown_path) {
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  // Flags first, then the numbers: a file made from nothing lists them in this order.
  const std::pair<const char*, std::string> values[] = {
      {"fullscreen", flag(settings.FullScreen)},
      {"fps", flag(settings.ShowFps)},
      {"pictures", flag(settings.Pictures)},
      {"russian", flag(settings.Russian)},
      {"background", flag(settings.Background)},
      {"bg_move", flag(settings.BackgroundMove)},
      {"auto", flag(settings.Auto)},
      {"delay", std::to_string(settings.DelayMs)},
      {"amplitude", std::to_string(settings.AmplitudePixels)},
      {"lag", std::to_string(settings.LagPercent)},
  };
  for (const auto& [key, text] : values) {
    if (!store.WriteValue(kSection, key, text, path)) {
      throw std::runtime_error("Unable to write to " + (shown_path.empty() ? path : shown_path));
    }
  }
}

std::string SettingsPathBeside(const std::string& module_path, const std::string& separators) {
  const std::size_t last = module_path.find_last_of(separators);
  const std::string folder = last == std::string::npos ? "" : module_path.substr(0, last + 1);
  return folder + kFileName;
}

}  // namespace velmora

// The Windows profile functions behind ProfileStore, and the module path they are used with.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "app/profile_functions.h"
#include "app/settings.h"
#include "winui/text.h"

namespace velmora {

std::string ProfileFunctions::ReadValue(const std::string& section, const std::string& key,
                                        const std::string& path) const {
  char buffer[kProfileBufferSize] = {};
  const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer,
                                                sizeof buffer, path.c_str());
  return std::string(buffer, std::min<std::size_t>(length, sizeof buffer - 1));
}

bool ProfileFunctions::WriteValue(const std::string& section, const std::string& key,
                                  const std::string& value, const std::string& path) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()) != 0;
}

std::string ModuleFileNameAnsi() {
  // Paths may be longer than MAX_PATH; the call cuts them silently, so grow until it fits.
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    if (buffer.size() >= 32768) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

std::string AnsiToUtf8(const std::string& ansi) {
  if (ansi.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  if (length <= 0) return ansi;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), length);
  return winui::Narrow(wide);
}

std::string SettingsFilePath() {
  return SettingsPathBeside(ModuleFileNameAnsi(), "\\:");
}

SaverSettings LoadSettings() {
  return LoadSettingsFrom(ProfileFunctions(), SettingsFilePath());
}

void SaveSettings(const SaverSettings& settings) {
  const std::string path = SettingsFilePath();
  ProfileFunctions store;
  // The message is UTF-8 like every other; the path is in the ANSI code page.
  SaveSettingsTo(store, path, settings, AnsiToUtf8(path));
}

}  // namespace velmora

// The Windows profile functions behind ProfileStore.
#include <windows.h>

#include <algorithm>

#include "settings/profile_functions_win.h"

namespace velmora::settings {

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

}  // namespace velmora::settings

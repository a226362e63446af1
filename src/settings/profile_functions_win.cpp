// The Windows profile functions behind ProfileStore.
#include <windows.h>

#include <algorithm>

#include "base/unicode.h"
#include "settings/profile_functions_win.h"

namespace velmora::settings {
namespace {

// Empty when the profile functions cannot take the path whole.
std::wstring SystemPath(const std::string& path) {
  std::wstring wide = Widen(path);
  if (wide.empty() || wide.size() >= MAX_PATH) return {};
  return wide;
}

}  // namespace

std::string ProfileFunctions::ReadValue(const std::string& section, const std::string& key,
                                        const std::string& path) const {
  const std::wstring file = SystemPath(path);
  if (file.empty()) return {};
  wchar_t buffer[kProfileBufferSize] = {};
  const DWORD length =
      GetPrivateProfileStringW(AnsiToWide(section).c_str(), AnsiToWide(key).c_str(), L"", buffer,
                               static_cast<DWORD>(std::size(buffer)), file.c_str());
  return ToAnsi(std::wstring_view(buffer, std::min<std::size_t>(length, std::size(buffer) - 1)));
}

bool ProfileFunctions::WriteValue(const std::string& section, const std::string& key,
                                  const std::string& value, const std::string& path) {
  const std::wstring file = SystemPath(path);
  if (file.empty()) return false;
  return WritePrivateProfileStringW(AnsiToWide(section).c_str(), AnsiToWide(key).c_str(),
                                    AnsiToWide(value).c_str(), file.c_str()) != 0;
}

}  // namespace velmora::settings

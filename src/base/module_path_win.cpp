// The running module's path, the one place the program asks the system for it.
#include <windows.h>

#include <vector>

#include "base/module_path.h"

namespace velmora {

std::wstring ModuleFileName() {
  // Paths may be longer than MAX_PATH; the call cuts them silently, so grow until it fits.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size() || buffer.size() >= 32768)
      return std::wstring(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

std::wstring ModuleFolder() {
  const std::wstring path = ModuleFileName();
  const std::size_t last = path.find_last_of(L"\\:");
  return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

}  // namespace velmora

// One place that turns GetLastError into an exception message.
#include "winui/win32_error.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "base/unicode.h"

namespace velmora::winui {

void ThrowLastError(std::string_view call) {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = text ? velmora::Narrow(text) : std::string("unknown error");
  if (text) LocalFree(text);
  while (!reason.empty() &&
         (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
    reason.pop_back();
  throw std::runtime_error(std::string(call) + " failed: " + reason + " (" + std::to_string(code) +
                           ")");
}

}  // namespace velmora::winui

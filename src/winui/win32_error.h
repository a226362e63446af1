// Win32 failures become exceptions here, with the call's name and the system's own words.
#pragma once

#include <string_view>

namespace velmora::winui {

// Throws std::runtime_error "<call> failed: <system message> (<code>)" for GetLastError().
[[noreturn]] void ThrowLastError(std::string_view call);

}  // namespace velmora::winui

// Conversions between the program's UTF-8 strings, the UTF-16 of the Unicode window functions
// and the ANSI code page of the texts in the profile functions' files (Windows builds).
#pragma once

#include <string>
#include <string_view>

namespace velmora {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// Through the system's ANSI code page, as the "A" functions convert their texts.
std::string ToAnsi(std::wstring_view utf16);
std::wstring AnsiToWide(std::string_view ansi);

}  // namespace velmora

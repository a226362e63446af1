// Conversions between the program's UTF-8 strings and the UTF-16 of the Unicode window functions.
#pragma once

#include <string>
#include <string_view>

namespace winui {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace winui

// Number rules of the settings file: how a value text becomes an integer or a flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// Leading blanks, an optional sign, then decimal digits to the end (within 32 bits), or,
// without a sign, "$" and at most eight significant hexadecimal digits (their 32-bit pattern).
std::optional<int32_t> ParseSettingInteger(std::string_view text);

// The value of a settings key: "0x"/"0X" before more characters counts as "$"; anything that
// does not parse gives `fallback`.
int32_t SettingIntegerOr(std::string_view text, int32_t fallback);

}  // namespace velmora

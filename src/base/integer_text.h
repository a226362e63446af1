// Whole numbers written as text, as the settings file and the preview's command line give them:
// decimal, or "$" and hexadecimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// Leading blanks, an optional sign, then decimal digits to the end (within 32 bits), or,
// without a sign, "$" and at most eight significant hexadecimal digits (their 32-bit pattern,
// so "$FFFFFFFF" is -1). Anything else, trailing blanks included, is no number.
std::optional<int32_t> ParseInteger(std::string_view text);

// What ParseInteger makes of the digits after a "$": hexadecimal digits only, at least one and at
// most eight significant.
std::optional<int32_t> ParseHexDigits(std::string_view digits);

}  // namespace velmora

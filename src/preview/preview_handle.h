// The host's preview window handle, as it comes on the command line.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora::preview {

// Optional leading blanks, then decimal digits with an optional sign, or "$" and at most
// eight significant hexadecimal digits, with nothing after them. Anything else, or a decimal
// value outside -2147483647 to 2147483647, gives 0.
std::int32_t ParsePreviewHandle(std::string_view text);

}  // namespace velmora::preview

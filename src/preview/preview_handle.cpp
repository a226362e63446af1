// Parsing the preview window handle of the command line.
#include "preview/preview_handle.h"

#include "base/integer_text.h"

namespace velmora::preview {

std::int32_t ParsePreviewHandle(std::string_view text) {
  const std::optional<std::int32_t> value = ParseInteger(text);
  if (!value) return 0;
  // The lowest 32-bit value is a handle only as its hexadecimal pattern: in decimal the handle
  // stops at -2147483647.
  if (*value == INT32_MIN && text.find('$') == std::string_view::npos) return 0;
  return *value;
}

}  // namespace velmora::preview

// Number rules of the settings file: the integer rules of the program plus the "0x" prefix.
#include "settings/setting_integer.h"

#include "base/integer_text.h"

namespace velmora::settings {

int32_t SettingIntegerOr(std::string_view text, int32_t fallback) {
  // "0x" before more characters reads as "$", which leaves nothing for a "$" text but its
  // digits. "0x" alone stays as it is and fails.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseHexDigits(text.substr(2)).value_or(fallback);
  }
  return ParseInteger(text).value_or(fallback);
}

}  // namespace velmora::settings

// Reading, stepping and clamping the setup dialog's number fields.
#include "setup/spin_rules.h"

#include <algorithm>

#include "base/integer_text.h"

namespace velmora::setup {

int32_t ReadSpinValue(std::string_view text, const settings::DialogRange& range) {
  return ParseInteger(text).value_or(range.MinValue);
}

int32_t ClampToRange(int64_t value, const settings::DialogRange& range) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, range.MinValue, std::max(range.MinValue, range.MaxValue)));
}

int32_t SteppedValue(std::string_view text, const settings::DialogRange& range, bool up) {
  const int64_t current = ReadSpinValue(text, range);
  return ClampToRange(up ? current + range.Increment : current - range.Increment, range);
}

bool SpinAcceptsCharacter(char32_t character, char32_t decimal_separator) {
  if (character < 32) return true;  // Backspace, and the clipboard's control keys
  return (character >= '0' && character <= '9') || character == '+' || character == '-' ||
         character == decimal_separator;
}

std::optional<int32_t> ValueAfterFocusLoss(std::string_view text,
                                           const settings::DialogRange& range) {
  const auto value = ParseInteger(text);
  if (!value) return std::nullopt;
  const int32_t clamped = ClampToRange(*value, range);
  if (clamped == *value) return std::nullopt;
  return clamped;
}

std::string ValueText(int32_t value) {
  return std::to_string(value);
}

}  // namespace velmora::setup

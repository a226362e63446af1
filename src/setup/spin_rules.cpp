// Reading, stepping and clamping the setup dialog's number fields.
#include "setup/spin_rules.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return std::nullopt;
    value = (value << 4) | static_cast<uint32_t>(digit);
  }
  // The eight digits are a 32-bit pattern: FFFFFFFF is -1.
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  bool signed_text = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    signed_text = true;
    ++at;
  }
  if (at < text.size() && text[at] == '$') {
    if (signed_text) return std::nullopt;
    return ParseHex(text.substr(at + 1));
  }
  return ParseDecimal(text.substr(at), negative);
}

int32_t ReadSpinValue(std::string_view text, const SpinRange& range) {
  return ParseWholeNumber(text).value_or(range.MinValue);
}

int32_t ClampToRange(int64_t value, const SpinRange& range) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, range.MinValue, std::max(range.MinValue, range.MaxValue)));
}

int32_t SteppedValue(std::string_view text, const SpinRange& range, bool up) {
  const int64_t current = ReadSpinValue(text, range);
  return ClampToRange(up ? current + range.Increment : current - range.Increment, range);
}

bool SpinAcceptsCharacter(char32_t character, char32_t decimal_separator) {
  if (character < 32) return true;  // Backspace, and the clipboard's control keys
  return (character >= '0' && character <= '9') || character == '+' || character == '-' ||
         character == decimal_separator;
}

std::optional<int32_t> ValueAfterFocusLoss(std::string_view text, const SpinRange& range) {
  const auto value = ParseWholeNumber(text);
  if (!value) return std::nullopt;
  const int32_t clamped = ClampToRange(*value, range);
  if (clamped == *value) return std::nullopt;
  return clamped;
}

std::string ValueText(int32_t value) {
  return std::to_string(value);
}

}  // namespace velmora

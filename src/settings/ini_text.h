// The text of an INI file as the Windows profile functions see it: sections of keys, read from
// bytes and written back. IniFile works on it; kept apart from file access so it can be tested
// and fuzzed on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::settings {

struct IniEntry {
  std::string name;
  std::optional<std::string> value;  // none: a line without "="
};

struct IniSection {
  std::string name;
  std::vector<IniEntry> entries;
};

struct IniText {
  bool utf8_signature = false;
  // The first section is the nameless one that holds the lines before any section line.
  std::vector<IniSection> sections;
};

IniText ParseIniText(std::string_view bytes);
std::string FormatIniText(const IniText& text);

// The stored value of the first `key` in the first `section`; none when either is missing.
std::optional<std::string> FindIniValue(const IniText& text, std::string_view section,
                                        std::string_view key);

// Sets the value, adding the key or the section at the end when missing; false when the key
// already held exactly this value, so that nothing needs writing.
bool SetIniValue(IniText& text, std::string_view section, std::string_view key,
                 std::string_view value);

// What a reader with a buffer of `buffer_size` characters gets for a stored value: one pair of
// enclosing quotes removed, cut to fit with its terminating zero.
std::string ProfileValueText(std::string_view stored, std::size_t buffer_size);

}  // namespace velmora::settings

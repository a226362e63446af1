// INI text by the rules the Windows profile functions follow (as Wine implements them): lines
// end at CR or LF, names and values are trimmed, names match without regard to case, the
// first of duplicate sections and keys wins, and a rewrite uses CRLF and drops blank lines.
#include "settings/ini_text.h"

#include <algorithm>

namespace velmora::settings {
namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  // 0x1A is the old end-of-file mark that some files still carry.
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x1A;
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names and values end at a zero byte, as zero-terminated strings do. Cut before trimming, so
// that a rewritten file reads back as it was read.
std::string_view UpToZero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

std::string Trimmed(std::string_view text) {
  return std::string(TrimEnd(TrimStart(UpToZero(text))));
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

void AddLine(IniText& text, std::string_view line) {
  if (line.front() == '[') {
    // The name runs to the last bracket of the line: "[SETTINGS]]" names "SETTINGS]".
    const std::size_t close = line.rfind(']');
    if (close != std::string_view::npos) {
      text.sections.push_back({Trimmed(line.substr(1, close - 1)), {}});
      return;
    }
  }
  IniEntry entry;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    entry.name = Trimmed(line);
  } else {
    entry.name = Trimmed(line.substr(0, equals));
    entry.value = Trimmed(line.substr(equals + 1));
  }
  // Of nameless keys in a row only the first counts; nameless keys apart all stay, as do
  // duplicates of named ones.
  std::vector<IniEntry>& entries = text.sections.back().entries;
  if (entry.name.empty() && !entries.empty() && entries.back().name.empty()) return;
  entries.push_back(std::move(entry));
}

IniSection* FindSection(IniText& text, std::string_view name) {
  for (IniSection& section : text.sections) {
    if (SameName(section.name, name)) return &section;
  }
  return nullptr;
}

}  // namespace

IniText ParseIniText(std::string_view bytes) {
  IniText text;
  text.sections.emplace_back();
  if (bytes.starts_with(kUtf8Signature)) {
    text.utf8_signature = true;
    bytes.remove_prefix(kUtf8Signature.size());
  }
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    const std::string_view line = TrimEnd(TrimStart(bytes.substr(0, end)));
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (!line.empty()) AddLine(text, line);
  }
  return text;
}

std::string FormatIniText(const IniText& text) {
  std::string bytes(text.utf8_signature ? kUtf8Signature : "");
  bool after_nameless_key = false;
  for (const IniSection& section : text.sections) {
    // A nameless section has no line of its own, wherever it stands: its keys join the ones
    // above, and a nameless key that comes to follow another one would not count when read.
    if (!section.name.empty()) {
      bytes += "[" + section.name + "]\r\n";
      after_nameless_key = false;
    }
    for (const IniEntry& entry : section.entries) {
      // A line that held only a zero byte: nothing to write back.
      if (entry.name.empty() && (!entry.value || after_nameless_key)) continue;
      after_nameless_key = entry.name.empty();
      bytes += entry.name;
      if (entry.value) bytes += "=" + *entry.value;
      bytes += "\r\n";
    }
  }
  // A first name that begins with the signature's bytes would lose them to it when read back.
  if (!text.utf8_signature && bytes.starts_with(kUtf8Signature)) {
    bytes.insert(0, kUtf8Signature);
  }
  return bytes;
}

std::optional<std::string> FindIniValue(const IniText& text, std::string_view section,
                                        std::string_view key) {
  for (const IniSection& candidate : text.sections) {
    if (!SameName(candidate.name, section)) continue;
    for (const IniEntry& entry : candidate.entries) {
      if (SameName(entry.name, key)) return entry.value.value_or("");
    }
    return std::nullopt;
  }
  return std::nullopt;
}

bool SetIniValue(IniText& text, std::string_view section, std::string_view key,
                 std::string_view value) {
  const std::string stored(UpToZero(TrimStart(value)));
  IniSection* target = FindSection(text, section);
  if (!target) {
    text.sections.push_back({std::string(section), {{std::string(key), stored}}});
    return true;
  }
  for (IniEntry& entry : target->entries) {
    if (!SameName(entry.name, key)) continue;
    if (entry.value == stored) return false;
    entry.value = stored;
    return true;
  }
  target->entries.push_back({std::string(key), stored});
  return true;
}

std::string ProfileValueText(std::string_view stored, std::size_t buffer_size) {
  if (buffer_size == 0) return {};
  const std::size_t room = buffer_size - 1;
  const bool quoted = stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
                      stored.back() == stored.front();
  if (!quoted) return std::string(stored.substr(0, room));
  // The closing quote is dropped only when it fitted into the buffer; a value that fills the
  // buffer exactly loses its last character in its place, as the profile functions do.
  const std::string_view inner = stored.substr(1);
  std::string result(inner.substr(0, room));
  if (inner.size() <= buffer_size && !result.empty()) result.pop_back();
  return result;
}

}  // namespace velmora::settings

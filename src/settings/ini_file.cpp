// IniFile: whole-file reads and writes around the INI text rules.
#include "settings/ini_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

#include "settings/ini_text.h"

namespace velmora::settings {
namespace {

using FileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The file's bytes; an empty text for a missing file, none for one that cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path) {
  FileHandle file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  std::string bytes;
  char chunk[4096];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, count);
  // A folder opens as a file on some systems and fails only here.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

// Opens the file for writing without changing it: what a write of a value that is already
// there still needs, as the profile functions open the file for writing whatever they write.
bool CanWriteFile(const std::string& path) {
  FileHandle file(std::fopen(path.c_str(), "r+b"), &std::fclose);
  return file != nullptr;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  FileHandle file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  return std::fclose(file.release()) == 0;
}

}  // namespace

std::string IniFile::ReadValue(const std::string& section, const std::string& key,
                               const std::string& path) const {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return {};
  const std::optional<std::string> stored = FindIniValue(ParseIniText(*bytes), section, key);
  return stored ? ProfileValueText(*stored, kProfileBufferSize) : std::string();
}

bool IniFile::WriteValue(const std::string& section, const std::string& key,
                         const std::string& value, const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  IniText text = ParseIniText(*bytes);
  // Unchanged, the file is left as it is, but a file that cannot be written still fails.
  if (!SetIniValue(text, section, key, value)) return CanWriteFile(path);
  return WriteFileBytes(path, FormatIniText(text));
}

}  // namespace velmora::settings

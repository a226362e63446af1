// Access to one value of an INI file at a time, as the Windows profile functions give it.
// Implemented by the profile functions themselves on Windows and by IniFile elsewhere.
#pragma once

#include <cstddef>
#include <string>

namespace velmora::settings {

// Size of the buffer a value is read into, its terminating zero included.
inline constexpr std::size_t kProfileBufferSize = 1024;

class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // The value of `key` in `section` of the file at `path`, at most kProfileBufferSize - 1
  // characters; empty when the file, the section or the key is missing or cannot be read.
  virtual std::string ReadValue(const std::string& section, const std::string& key,
                                const std::string& path) const = 0;

  // Creates the file and the section when missing, replaces the key's value or adds the key at
  // the end of its section; false when the file cannot be written.
  virtual bool WriteValue(const std::string& section, const std::string& key,
                          const std::string& value, const std::string& path) = 0;
};

}  // namespace velmora::settings

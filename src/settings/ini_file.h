// The profile functions' rules over a plain file, for systems without them.
#pragma once

#include "settings/profile_store.h"

namespace velmora::settings {

// Reads the whole file for every value and writes it back whole for every change; the file is
// never held open.
class IniFile final : public ProfileStore {
 public:
  std::string ReadValue(const std::string& section, const std::string& key,
                        const std::string& path) const override;
  bool WriteValue(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) override;
};

}  // namespace velmora::settings

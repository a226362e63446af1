// The Windows profile functions as a ProfileStore (Windows builds only).
#pragma once

#include "settings/profile_store.h"

namespace velmora::settings {

// GetPrivateProfileStringA with a buffer of kProfileBufferSize characters, and
// WritePrivateProfileStringA; paths and texts in the ANSI code page.
class ProfileFunctions final : public ProfileStore {
 public:
  std::string ReadValue(const std::string& section, const std::string& key,
                        const std::string& path) const override;
  bool WriteValue(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) override;
};

}  // namespace velmora::settings

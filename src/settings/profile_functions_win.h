// The Windows profile functions as a ProfileStore (Windows builds only).
#pragma once

#include "settings/profile_store.h"

namespace velmora::settings {

// GetPrivateProfileStringW with a buffer of kProfileBufferSize characters, and
// WritePrivateProfileStringW. The path is UTF-8 and reaches the system whole, whatever the ANSI
// code page can spell; sections, keys and values are the file's own text in the ANSI code page,
// as the "A" functions gave them (they are built on these), so an existing file reads as before.
// A path of MAX_PATH characters or more, which the profile functions cannot take whole, reads
// nothing and cannot be written.
class ProfileFunctions final : public ProfileStore {
 public:
  std::string ReadValue(const std::string& section, const std::string& key,
                        const std::string& path) const override;
  bool WriteValue(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) override;
};

}  // namespace velmora::settings

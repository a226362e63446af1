// The Windows profile functions as a ProfileStore (Windows builds only).
#pragma once

#include "app/profile_store.h"

namespace velmora {

// GetPrivateProfileStringA with a buffer of kProfileBufferSize characters, and
// WritePrivateProfileStringA; paths and texts in the ANSI code page.
class ProfileFunctions final : public ProfileStore {
 public:
  std::string ReadValue(const std::string& section, const std::string& key,
                        const std::string& path) const override;
  bool WriteValue(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) override;
};

// Full path of the running module in the ANSI code page, as GetModuleFileNameA reports it.
std::string ModuleFileNameAnsi();

// An ANSI code-page text as UTF-8, for messages that a person reads.
std::string AnsiToUtf8(const std::string& ansi);

}  // namespace velmora

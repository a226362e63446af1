// The system's dots per inch for the programs started while a test or measured run holds it, as
// the display settings set it (under Wine one scale for every monitor, which each process reads
// as it starts).
#pragma once

#include <windows.h>

namespace test_support {

// Sets the dots per inch; what was there before comes back when it goes.
class SystemDpi {
 public:
  explicit SystemDpi(DWORD dpi);
  ~SystemDpi();
  SystemDpi(const SystemDpi&) = delete;
  SystemDpi& operator=(const SystemDpi&) = delete;

  // False where the registry refused the new setting.
  bool Applied() const { return applied_; }

 private:
  HKEY key_ = nullptr;
  DWORD old_ = 0;
  bool had_old_ = false;
  bool applied_ = false;
};

}  // namespace test_support

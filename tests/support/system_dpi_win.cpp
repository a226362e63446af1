// The system's dots per inch, in the current user's display settings.
#include "support/system_dpi_win.h"

namespace test_support {

// Sets the current user's LogPixels registry value for the lifetime of the object. The constructor
// reads the old value before overwriting it, and the destructor writes that back, or deletes the
// value when no DWORD could be read. If the key cannot be opened, `key_` stays null and the
// destructor does nothing.
SystemDpi::SystemDpi(DWORD dpi) {
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
    key_ = nullptr;
    return;
  }
  DWORD size = sizeof(old_);
  DWORD type = 0;
  had_old_ = RegQueryValueExW(key_, L"LogPixels", nullptr, &type, reinterpret_cast<BYTE*>(&old_),
                              &size) == ERROR_SUCCESS &&
             type == REG_DWORD;
  applied_ = RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                            sizeof(dpi)) == ERROR_SUCCESS;
}

SystemDpi::~SystemDpi() {
  if (!key_) return;
  if (had_old_) {
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_),
                   sizeof(old_));
  } else {
    RegDeleteValueW(key_, L"LogPixels");
  }
  RegCloseKey(key_);
}

}  // namespace test_support

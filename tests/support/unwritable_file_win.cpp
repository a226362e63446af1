// Unwritable files on Windows: a handle held open that shares the file with readers only.
#include <windows.h>

#include <stdexcept>

#include "support/unwritable_file.h"

namespace test_support {

bool WithUnwritableFile(const std::string& path, const std::function<bool()>& attempt) {
  // The read-only attribute would do on Windows, but Wine run as root writes such files.
  const HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (holder == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + path + " open");
  bool result = false;
  try {
    result = attempt();
  } catch (...) {
    CloseHandle(holder);
    throw;
  }
  CloseHandle(holder);
  return result;
}

}  // namespace test_support

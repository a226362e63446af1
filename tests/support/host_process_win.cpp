// Reading Linux's process files through Wine's Z: drive.
#include "support/host_process_win.h"

#include <windows.h>

#include <sstream>

namespace test_support {

std::string ReadHostFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

std::optional<double> HostProcessCpuSeconds(const std::wstring& proc_folder) {
  const std::string stat = ReadHostFile(proc_folder + L"stat");
  // The command's name, in parentheses, may hold spaces: the fields are counted after it. From
  // the state (the third field), user time is the 14th and system time the 15th, in clock ticks
  // of 1/100 s (Linux's USER_HZ on every architecture Wine runs on).
  const size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(name_end + 1));
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;
  unsigned long long user = 0, system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  return static_cast<double>(user + system) / 100;
}

}  // namespace test_support

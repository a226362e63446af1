// Reading Linux's process files from a Windows program, through Wine's mapping of / to Z:.
#include "saver_costs/host_figures.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace saver_costs {
namespace {

// The start of a small file of /proc, which reports no size: read until it ends.
std::string ReadHostFile(const std::wstring& path) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[1024];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

}  // namespace

std::string LoadAverage() {
  const std::string load = ReadHostFile(L"Z:\\proc\\loadavg");
  if (load.empty()) return "unknown";
  for (int field = 0, at = 0; at < static_cast<int>(load.size()); ++at) {
    if (load[at] == ' ' && ++field == 3) return load.substr(0, at);
  }
  return load;
}

std::optional<double> XServerCpuSeconds() {
  const char* pid = std::getenv("VELMORA_XVFB_PID");
  if (pid == nullptr || *pid == '\0') return std::nullopt;
  const std::string stat =
      ReadHostFile(L"Z:\\proc\\" + std::wstring(pid, pid + std::strlen(pid)) + L"\\stat");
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

}  // namespace saver_costs

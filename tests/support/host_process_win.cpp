// Reading Linux's process files through Wine's Z: drive.
#include "support/host_process_win.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace test_support {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The last name of the Windows path `path`, lower-cased; its ASCII is all a match needs.
std::string LastName(const std::wstring& path) {
  const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
  return Lower(std::string(name.begin(), name.end()));
}

}  // namespace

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

std::vector<std::wstring> HostProcessesOf(const std::wstring& program_path) {
  std::vector<std::wstring> found;
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix) return found;
  const std::string own_prefix = std::string("WINEPREFIX=") + prefix + '\0';
  const std::string program_name = LastName(program_path);
  const std::string folder_name =
      LastName(program_path.substr(0, program_path.find_last_of(L'\\')));
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const std::wstring name = entry.cFileName;
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
    const std::wstring folder = L"Z:\\proc\\" + name + L"\\";
    const std::string command = Lower(ReadHostFile(folder + L"cmdline"));
    if (command.find(folder_name) == std::string::npos ||
        command.find(program_name) == std::string::npos)
      continue;
    if (ReadHostFile(folder + L"environ").find(own_prefix) == std::string::npos) continue;
    found.push_back(folder);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found;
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

std::optional<double> HostProcessAnonymousMegabytes(const std::wstring& proc_folder) {
  const std::string status = ReadHostFile(proc_folder + L"status");
  constexpr char kField[] = "RssAnon:";  // in kB
  const size_t at = status.find(kField);
  if (at == std::string::npos) return std::nullopt;
  return std::atof(status.c_str() + at + sizeof(kField) - 1) / 1024.0;
}

std::optional<int> HostProcessOpenFiles(const std::wstring& proc_folder) {
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((proc_folder + L"fd\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  int open = 0;
  do {
    if (entry.cFileName[0] != L'.') ++open;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return open;
}

std::optional<double> XServerCpuSeconds() {
  const char* pid = std::getenv("VELMORA_XVFB_PID");
  if (pid == nullptr || *pid == '\0') return std::nullopt;
  return HostProcessCpuSeconds(L"Z:\\proc\\" + std::wstring(pid, pid + std::strlen(pid)) + L"\\");
}

}  // namespace test_support

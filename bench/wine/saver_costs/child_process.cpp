// Running this program again and reading what it printed through a pipe.
#include "saver_costs/child_process.h"

#include <windows.h>

#include <cstdio>

namespace saver_costs {
namespace {

// Everything the child writes until it ends.
std::string ReadToEnd(HANDLE read_end) {
  std::string output;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(read_end, buffer, sizeof(buffer), &got, nullptr) && got > 0)
    output.append(buffer, got);
  return output;
}

}  // namespace

std::string RunThisProgram(const std::string& arguments) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(program) + L"\" ";
  command += std::wstring(arguments.begin(), arguments.end());
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  CreatePipe(&read_end, &write_end, &inherit, 0);
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write_end;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  const bool started = CreateProcessW(program, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  // The child holds its own copy of the write end: once ours is closed, the pipe ends with it.
  CloseHandle(write_end);
  std::string output;
  if (started) {
    output = ReadToEnd(read_end);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  } else {
    std::fprintf(stderr, "saver_costs: could not run a child (%lu)\n", GetLastError());
  }
  CloseHandle(read_end);
  return output;
}

}  // namespace saver_costs

// Reading "--name=value" options off this program's command line.
#include "support/command_line_option_win.h"

#include <windows.h>

#include <shellapi.h>

namespace test_support {

std::wstring WindowsPath(std::wstring path) {
  if (path.empty() || path[0] != L'/') return path;
  for (auto& c : path) c = (c == L'/') ? L'\\' : c;
  return L"Z:" + path;
}

std::wstring CommandLineOption(const std::wstring& name) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring value;
  const std::wstring prefix = L"--" + name + L"=";
  for (int i = 1; i < count; ++i) {
    const std::wstring argument = arguments[i];
    if (argument.rfind(prefix, 0) == 0) value = argument.substr(prefix.size());
  }
  LocalFree(arguments);
  return WindowsPath(value);
}

}  // namespace test_support

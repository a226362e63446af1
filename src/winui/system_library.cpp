// Loading by name from the system folder, with or without the loader's own search flag.
#include "winui/system_library.h"

#include <string>

namespace winui {

HMODULE LoadSystemLibrary(const wchar_t* name) {
  // The flag is unknown to a system without the loader update that brought it: the call then
  // fails with ERROR_INVALID_PARAMETER, and the full path does the same work.
  if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace winui

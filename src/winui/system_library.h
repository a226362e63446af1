// System DLLs from the system folder only: a DLL of the same name beside the program (a
// Downloads folder, say) is never loaded in its place.
#pragma once

#include <windows.h>

namespace winui {

// Loads `name` (a bare file name such as L"wtsapi32.dll") from the system folder; null when it
// is not there. The caller frees it with FreeLibrary.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a loaded module by name, as the type the caller gives; null when the module is
// null or lacks it.
template <class Function>
Function SystemFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace winui

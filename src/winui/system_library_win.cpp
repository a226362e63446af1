// Loading system DLLs from the system folder only (see system_library_win.h).
#include "winui/system_library_win.h"

#include <ddraw.h>
#include <dwmapi.h>
#include <uxtheme.h>
#include <wtsapi32.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace winui {
namespace {

// The tables' types must match the system's declarations, or a call would go through the wrong
// signature.
static_assert(
    std::is_same_v<decltype(DirectDrawCalls::DirectDrawCreateEx), decltype(&::DirectDrawCreateEx)>);
static_assert(std::is_same_v<decltype(ThemeCalls::SetWindowTheme), decltype(&::SetWindowTheme)>);
static_assert(std::is_same_v<decltype(CompositorCalls::DwmIsCompositionEnabled),
                             decltype(&::DwmIsCompositionEnabled)>);
static_assert(std::is_same_v<decltype(CompositorCalls::DwmFlush), decltype(&::DwmFlush)>);
static_assert(std::is_same_v<decltype(CommonControlsCalls::InitCommonControlsEx),
                             decltype(&::InitCommonControlsEx)>);
static_assert(std::is_same_v<decltype(CommonControlsCalls::SetWindowSubclass),
                             decltype(&::SetWindowSubclass)>);
static_assert(std::is_same_v<decltype(CommonControlsCalls::RemoveWindowSubclass),
                             decltype(&::RemoveWindowSubclass)>);
static_assert(
    std::is_same_v<decltype(CommonControlsCalls::DefSubclassProc), decltype(&::DefSubclassProc)>);

static_assert(std::is_same_v<decltype(SessionCalls::WTSRegisterSessionNotification),
                             decltype(&::WTSRegisterSessionNotification)>);
static_assert(std::is_same_v<decltype(SessionCalls::WTSUnRegisterSessionNotification),
                             decltype(&::WTSUnRegisterSessionNotification)>);
static_assert(std::is_same_v<decltype(SessionCalls::WTSQuerySessionInformationW),
                             decltype(&::WTSQuerySessionInformationW)>);
static_assert(std::is_same_v<decltype(SessionCalls::WTSFreeMemory), decltype(&::WTSFreeMemory)>);
static_assert(std::is_same_v<decltype(PowerSettingCalls::RegisterPowerSettingNotification),
                             decltype(&::RegisterPowerSettingNotification)>);
static_assert(std::is_same_v<decltype(PowerSettingCalls::UnregisterPowerSettingNotification),
                             decltype(&::UnregisterPowerSettingNotification)>);

template <class Function>
void Take(Function& call, HMODULE module, const char* name) {
  call = ModuleCall<Function>(module, name);
}

HMODULE Kernel32() {
  return GetModuleHandleW(L"kernel32.dll");
}

// The loader knows the LOAD_LIBRARY_SEARCH_ flags exactly where it has SetDefaultDllDirectories.
bool LoaderKnowsSearchFlags() {
  static const bool known = GetProcAddress(Kernel32(), "SetDefaultDllDirectories") != nullptr;
  return known;
}

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  return std::wstring(folder, length);
}

}  // namespace

void LimitDllSearchToSystemFolder() {
  BOOL(WINAPI * set_default_directories)(DWORD) = nullptr;
  Take(set_default_directories, Kernel32(), "SetDefaultDllDirectories");
  if (set_default_directories) set_default_directories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Where the default cannot be set, at least the current folder leaves the search.
  SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  return LoadSystemLibrary(
      name, LoaderKnowsSearchFlags() ? SystemFolderSearch::Flag : SystemFolderSearch::FullPath);
}

HMODULE LoadSystemLibrary(const wchar_t* name, SystemFolderSearch search) {
  if (search == SystemFolderSearch::Flag)
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const std::wstring folder = SystemFolder();
  if (folder.empty()) return nullptr;
  // The altered search path looks for the DLL's own imports in the system folder too.
  return LoadLibraryExW((folder + L"\\" + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

const DirectDrawCalls& DirectDrawLibrary() {
  static const DirectDrawCalls calls = [] {
    DirectDrawCalls loaded;
    const HMODULE module = LoadSystemLibrary(L"ddraw.dll");
    Take(loaded.DirectDrawCreateEx, module, "DirectDrawCreateEx");
    return loaded;
  }();
  return calls;
}

const ThemeCalls& ThemeLibrary() {
  static const ThemeCalls calls = [] {
    ThemeCalls loaded;
    Take(loaded.SetWindowTheme, LoadSystemLibrary(L"uxtheme.dll"), "SetWindowTheme");
    return loaded;
  }();
  return calls;
}

const CompositorCalls& CompositorLibrary() {
  static const CompositorCalls calls = [] {
    CompositorCalls loaded;
    const HMODULE module = LoadSystemLibrary(L"dwmapi.dll");
    Take(loaded.DwmIsCompositionEnabled, module, "DwmIsCompositionEnabled");
    Take(loaded.DwmFlush, module, "DwmFlush");
    return loaded;
  }();
  return calls;
}

const SessionCalls& SessionLibrary() {
  static const SessionCalls calls = [] {
    SessionCalls loaded;
    const HMODULE module = LoadSystemLibrary(L"wtsapi32.dll");
    Take(loaded.WTSRegisterSessionNotification, module, "WTSRegisterSessionNotification");
    Take(loaded.WTSUnRegisterSessionNotification, module, "WTSUnRegisterSessionNotification");
    Take(loaded.WTSQuerySessionInformationW, module, "WTSQuerySessionInformationW");
    Take(loaded.WTSFreeMemory, module, "WTSFreeMemory");
    return loaded;
  }();
  return calls;
}

const PowerSettingCalls& PowerSettings() {
  static const PowerSettingCalls calls = [] {
    PowerSettingCalls loaded;
    const HMODULE module = GetModuleHandleW(L"user32.dll");
    Take(loaded.RegisterPowerSettingNotification, module, "RegisterPowerSettingNotification");
    Take(loaded.UnregisterPowerSettingNotification, module, "UnregisterPowerSettingNotification");
    return loaded;
  }();
  return calls;
}

const CommonControlsCalls& CommonControlsLibrary() {
  static const CommonControlsCalls calls = [] {
    CommonControlsCalls loaded;
    // By name, so that the manifest's binding to version 6 applies.
    const HMODULE module = LoadSystemLibrary(L"comctl32.dll");
    Take(loaded.InitCommonControlsEx, module, "InitCommonControlsEx");
    Take(loaded.SetWindowSubclass, module, "SetWindowSubclass");
    Take(loaded.RemoveWindowSubclass, module, "RemoveWindowSubclass");
    Take(loaded.DefSubclassProc, module, "DefSubclassProc");
    return loaded;
  }();
  if (!calls.InitCommonControlsEx || !calls.SetWindowSubclass || !calls.RemoveWindowSubclass ||
      !calls.DefSubclassProc)
    throw std::runtime_error("Common controls 6 are missing: no comctl32.dll in the system folder");
  return calls;
}

}  // namespace winui

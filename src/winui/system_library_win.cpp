// Loading system DLLs from the system folder only (see system_library_win.h).
#include "winui/system_library_win.h"

#include <ddraw.h>
#include <dwmapi.h>
#include <uxtheme.h>
#include <wtsapi32.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace velmora::winui {
namespace {

// The tables' types must match the system's declarations, or a call would go through the wrong
// signature.
static_assert(
    std::is_same_v<decltype(DirectDrawCalls::DirectDrawCreateEx), decltype(&::DirectDrawCreateEx)>);
static_assert(std::is_same_v<decltype(DirectDrawCalls::DirectDrawEnumerateExA),
                             decltype(&::DirectDrawEnumerateExA)>);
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

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  return std::wstring(folder, length);
}

}  // namespace

const LoaderCalls& SystemLoader() {
  static const LoaderCalls calls = [] {
    LoaderCalls system;
    system.LoadLibraryExW = &::LoadLibraryExW;
    system.SetDllDirectoryW = &::SetDllDirectoryW;
    system.FindActCtxSectionStringW = &::FindActCtxSectionStringW;
    Take(system.SetDefaultDllDirectories, Kernel32(), "SetDefaultDllDirectories");
    return system;
  }();
  return calls;
}

// A DLL that system code loads by its bare name is looked for beside the program first, where
// the loader cannot be told otherwise; but a DLL of that name already loaded is taken before any
// folder is searched. So these are loaded from the system folder before anyone asks for them by
// name: the theme library, its blending, the compositor's library and Direct3D's two for
// DirectDraw (who loads each, and how that was found: docs/security.md).
const std::vector<const wchar_t*>& DllsLoadedAhead() {
  static const std::vector<const wchar_t*> names = {L"dwmapi.dll", L"msimg32.dll", L"uxtheme.dll",
                                                    L"d3dim700.dll", L"d3dim.dll"};
  return names;
}

void LimitDllSearchToSystemFolder(const LoaderCalls& loader) {
  const bool limited = loader.SetDefaultDllDirectories &&
                       loader.SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Where the default cannot be set, at least the current folder leaves the search.
  loader.SetDllDirectoryW(L"");
  if (limited) return;
  // Kept for the life of the process: they must stay in the loaded-module list.
  for (const wchar_t* name : DllsLoadedAhead()) LoadSystemLibrary(name, loader);
}

HMODULE LoadSystemLibrary(const wchar_t* name, const LoaderCalls& loader) {
  if (loader.SetDefaultDllDirectories)
    return loader.LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const std::wstring folder = SystemFolder();
  if (folder.empty()) return nullptr;
  // The altered search path looks for the DLL's own imports in the system folder too.
  return loader.LoadLibraryExW((folder + L"\\" + name).c_str(), nullptr,
                               LOAD_WITH_ALTERED_SEARCH_PATH);
}

HMODULE LoadCommonControls(const LoaderCalls& loader) {
  constexpr const wchar_t* kName = L"comctl32.dll";
  // By name: the side-by-side binding redirects a bare name before any folder is searched, while
  // a full path takes the file at that path, the system folder's version 5.
  if (loader.SetDefaultDllDirectories)
    return loader.LoadLibraryExW(kName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Without the flag, a bare name is safe only while the binding redirects it (and the manifest
  // makes the loader ignore a .local redirection beside the program); else it would be looked
  // for beside the program, and the system folder's version 5 is taken instead, whose missing
  // calls are then reported.
  ACTCTX_SECTION_KEYED_DATA redirection = {};
  redirection.cbSize = sizeof(redirection);
  if (loader.FindActCtxSectionStringW &&
      loader.FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, kName,
                                      &redirection))
    return loader.LoadLibraryExW(kName, nullptr, 0);
  return LoadSystemLibrary(kName, loader);
}

const DirectDrawCalls& DirectDrawLibrary() {
  static const DirectDrawCalls calls = [] {
    DirectDrawCalls loaded;
    const HMODULE module = LoadSystemLibrary(L"ddraw.dll");
    Take(loaded.DirectDrawCreateEx, module, "DirectDrawCreateEx");
    Take(loaded.DirectDrawEnumerateExA, module, "DirectDrawEnumerateExA");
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

const DpiCalls& DpiLibrary() {
  static const DpiCalls calls = [] {
    DpiCalls loaded;
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    Take(loaded.SetProcessDpiAwarenessContext, user32, "SetProcessDpiAwarenessContext");
    Take(loaded.SetProcessDPIAware, user32, "SetProcessDPIAware");
    Take(loaded.GetThreadDpiAwarenessContext, user32, "GetThreadDpiAwarenessContext");
    Take(loaded.GetAwarenessFromDpiAwarenessContext, user32, "GetAwarenessFromDpiAwarenessContext");
    Take(loaded.GetDpiForSystem, user32, "GetDpiForSystem");
    const HMODULE shcore = LoadSystemLibrary(L"shcore.dll");
    Take(loaded.SetProcessDpiAwareness, shcore, "SetProcessDpiAwareness");
    Take(loaded.GetProcessDpiAwareness, shcore, "GetProcessDpiAwareness");
    Take(loaded.GetDpiForMonitor, shcore, "GetDpiForMonitor");
    return loaded;
  }();
  return calls;
}

const CommonControlsCalls& CommonControlsLibrary() {
  static const CommonControlsCalls calls = [] {
    CommonControlsCalls loaded;
    const HMODULE module = LoadCommonControls();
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

}  // namespace velmora::winui

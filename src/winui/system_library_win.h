// The DLLs the program loads as it runs, taken from the system folder only, and the calls it
// takes from each: a DLL that someone left beside Velmora.scr (in a Downloads folder, say) is
// never loaded in place of the system's.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <unknwn.h>
#include <wtsapi32.h>

#include <vector>

namespace velmora::winui {

// The loader's calls that decide where a DLL comes from. The system's by default; a test gives
// its own to see the calls made, or to play an older loader.
struct LoaderCalls {
  decltype(&::LoadLibraryExW) LoadLibraryExW = nullptr;
  // Null where the loader does not know the LOAD_LIBRARY_SEARCH_ flags (Windows Vista and 7
  // without their loader update of 2011, KB2533623): DLLs are then named by their full path.
  BOOL(WINAPI* SetDefaultDllDirectories)(DWORD) = nullptr;
  decltype(&::SetDllDirectoryW) SetDllDirectoryW = nullptr;
  // Whether the activation context binds a DLL of that name side by side (a DLL redirection).
  decltype(&::FindActCtxSectionStringW) FindActCtxSectionStringW = nullptr;
};
const LoaderCalls& SystemLoader();

// Where the process may look for DLLs from now on: the system folder, and not the current
// folder. Where the loader cannot be told so, the DLLs that system code loads by name later are
// loaded now, from the system folder (DllsLoadedAhead). Called first thing at start, before
// anything loads a DLL by name and before the first window.
void LimitDllSearchToSystemFolder(const LoaderCalls& loader = SystemLoader());
// The DLLs loaded ahead on a loader without the search flags, in that order.
const std::vector<const wchar_t*>& DllsLoadedAhead();

// `name` ("ddraw.dll") from the system folder: by the loader's flag, or by its full path where
// the loader does not know the flag; null when it is not there (GetLastError says why).
HMODULE LoadSystemLibrary(const wchar_t* name, const LoaderCalls& loader = SystemLoader());
// The common controls of the version the manifest binds (6), by their bare name so that the
// binding applies; where that is not safe, the system folder's (version 5, which lacks the calls
// of version 6). Null when neither is there.
HMODULE LoadCommonControls(const LoaderCalls& loader = SystemLoader());

// A call of a loaded module by name, as the type the caller gives; null when the module is null
// or lacks it (a call newer than the system).
template <class Function>
Function ModuleCall(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// One table of calls per DLL, loaded on first use and kept for the life of the process, so that
// a thread may call them at any time. A call is null when its DLL or the call itself is missing.
struct DirectDrawCalls {
  HRESULT(WINAPI* DirectDrawCreateEx)(GUID*, void**, REFIID, IUnknown*) = nullptr;
  // Its callback's type (LPDDENUMCALLBACKEXA) spelt out, as this header does without ddraw.h.
  HRESULT(WINAPI* DirectDrawEnumerateExA)
  (BOOL(WINAPI*)(GUID*, LPSTR, LPSTR, LPVOID, HMONITOR), LPVOID, DWORD) = nullptr;
};
struct ThemeCalls {
  HRESULT(WINAPI* SetWindowTheme)(HWND, LPCWSTR, LPCWSTR) = nullptr;
};
struct CompositorCalls {
  HRESULT(WINAPI* DwmIsCompositionEnabled)(BOOL*) = nullptr;
  HRESULT(WINAPI* DwmFlush)() = nullptr;
};

// Common controls 6, which the manifest binds: loaded here rather than imported, because a DLL
// the program imports starts before the program does, and may load further DLLs (the theme
// library) while the search still looks beside the program.
struct CommonControlsCalls {
  BOOL(WINAPI* InitCommonControlsEx)(const INITCOMMONCONTROLSEX*) = nullptr;
  BOOL(WINAPI* SetWindowSubclass)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR) = nullptr;
  BOOL(WINAPI* RemoveWindowSubclass)(HWND, SUBCLASSPROC, UINT_PTR) = nullptr;
  LRESULT(WINAPI* DefSubclassProc)(HWND, UINT, WPARAM, LPARAM) = nullptr;
};

// The terminal services' session notifications and session information, and user32's
// power-setting notifications (user32 is loaded with the program; the calls are missing before
// Vista).
struct SessionCalls {
  BOOL(WINAPI* WTSRegisterSessionNotification)(HWND, DWORD) = nullptr;
  BOOL(WINAPI* WTSUnRegisterSessionNotification)(HWND) = nullptr;
  BOOL(WINAPI* WTSQuerySessionInformationW)
  (HANDLE, DWORD, WTS_INFO_CLASS, LPWSTR*, DWORD*) = nullptr;
  void(WINAPI* WTSFreeMemory)(PVOID) = nullptr;
};
// Display scaling: user32's awareness calls (SetProcessDPIAware from Vista on, the thread's
// context and GetDpiForSystem from Windows 10 1607, the process's context from 1703) and shcore's
// (Windows 8.1 on). An awareness context is a handle the system defines by value, declared here as
// HANDLE since the program builds for 7; the shcore calls' enumerations are ints.
struct DpiCalls {
  BOOL(WINAPI* SetProcessDpiAwarenessContext)(HANDLE) = nullptr;
  BOOL(WINAPI* SetProcessDPIAware)() = nullptr;
  HANDLE(WINAPI* GetThreadDpiAwarenessContext)() = nullptr;
  // DPI_AWARENESS: -1 invalid, 0 unaware, 1 system, 2 per monitor.
  int(WINAPI* GetAwarenessFromDpiAwarenessContext)(HANDLE) = nullptr;
  UINT(WINAPI* GetDpiForSystem)() = nullptr;
  // PROCESS_DPI_AWARENESS: 0 unaware, 1 system, 2 per monitor.
  HRESULT(WINAPI* SetProcessDpiAwareness)(int) = nullptr;
  HRESULT(WINAPI* GetProcessDpiAwareness)(HANDLE, int*) = nullptr;
  // MONITOR_DPI_TYPE: 0 is the effective dots per inch.
  HRESULT(WINAPI* GetDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
};
struct PowerSettingCalls {
  HPOWERNOTIFY(WINAPI* RegisterPowerSettingNotification)(HANDLE, LPCGUID, DWORD) = nullptr;
  BOOL(WINAPI* UnregisterPowerSettingNotification)(HPOWERNOTIFY) = nullptr;
};

const DirectDrawCalls& DirectDrawLibrary();  // ddraw.dll
const ThemeCalls& ThemeLibrary();            // uxtheme.dll
const CompositorCalls& CompositorLibrary();  // dwmapi.dll
const SessionCalls& SessionLibrary();        // wtsapi32.dll
const PowerSettingCalls& PowerSettings();    // user32.dll
const DpiCalls& DpiLibrary();                // user32.dll and shcore.dll
// comctl32.dll; throws when any of its calls is missing, as the dialog cannot work without them.
const CommonControlsCalls& CommonControlsLibrary();

}  // namespace velmora::winui

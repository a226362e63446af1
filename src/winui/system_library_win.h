// The DLLs the program loads as it runs, taken from the system folder only, and the calls it
// takes from each: a DLL that someone left beside Velmora.scr (in a Downloads folder, say) is
// never loaded in place of the system's.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <unknwn.h>
#include <wtsapi32.h>

namespace winui {

// Where the process may look for DLLs from now on: the system folder, and not the current
// folder. Called first thing at start, before anything loads a DLL by name.
void LimitDllSearchToSystemFolder();

// How a DLL is found in the system folder: by the loader's flag, or, where the system does not
// know that flag yet (Windows 7 without its loader update), by its full path.
enum class SystemFolderSearch { Flag, FullPath };

// `name` ("ddraw.dll") from the system folder, the way this system supports; null when it is not
// there (GetLastError says why).
HMODULE LoadSystemLibrary(const wchar_t* name);
HMODULE LoadSystemLibrary(const wchar_t* name, SystemFolderSearch search);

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
struct PowerSettingCalls {
  HPOWERNOTIFY(WINAPI* RegisterPowerSettingNotification)(HANDLE, LPCGUID, DWORD) = nullptr;
  BOOL(WINAPI* UnregisterPowerSettingNotification)(HPOWERNOTIFY) = nullptr;
};

const DirectDrawCalls& DirectDrawLibrary();  // ddraw.dll
const ThemeCalls& ThemeLibrary();            // uxtheme.dll
const CompositorCalls& CompositorLibrary();  // dwmapi.dll
const SessionCalls& SessionLibrary();        // wtsapi32.dll
const PowerSettingCalls& PowerSettings();    // user32.dll
// comctl32.dll; throws when any of its calls is missing, as the dialog cannot work without them.
const CommonControlsCalls& CommonControlsLibrary();

}  // namespace winui

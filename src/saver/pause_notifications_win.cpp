// Registering for the display's power state and the session's changes, each looked up at run
// time: the first is missing before Vista's power settings, the second with the terminal
// services library.
#include "saver/pause_notifications_win.h"

#include <cstring>

#include "winui/system_library.h"

namespace velmora {
namespace {

// The console display's state (off, on, dimmed), known from Windows 8 on.
constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
// The monitors' power (off, on), where the console display's state is not known.
constexpr GUID kMonitorPowerOn = {
    0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};

using RegisterPowerFn = HPOWERNOTIFY(WINAPI*)(HANDLE, LPCGUID, DWORD);
using RegisterSessionFn = BOOL(WINAPI*)(HWND, DWORD);
constexpr DWORD kNotifyWindow = 0;       // DEVICE_NOTIFY_WINDOW_HANDLE
constexpr DWORD kNotifyThisSession = 0;  // NOTIFY_FOR_THIS_SESSION

}  // namespace

PauseNotifications::PauseNotifications(HWND window) : window_(window) {
  // user32 is loaded already (the program links it), and a known DLL besides.
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto register_power =
      winui::SystemFunction<RegisterPowerFn>(user32, "RegisterPowerSettingNotification");
  unregister_power_ =
      winui::SystemFunction<UnregisterPowerFn>(user32, "UnregisterPowerSettingNotification");
  if (register_power && unregister_power_) {
    // The system sends the current state at once, so a display already off pauses the saver.
    display_ = register_power(window, &kConsoleDisplayState, kNotifyWindow);
    if (!display_) display_ = register_power(window, &kMonitorPowerOn, kNotifyWindow);
  }

  wtsapi32_ = winui::LoadSystemLibrary(L"wtsapi32.dll");
  const auto register_session =
      winui::SystemFunction<RegisterSessionFn>(wtsapi32_, "WTSRegisterSessionNotification");
  session_registered_ = register_session && register_session(window, kNotifyThisSession);
}

PauseNotifications::~PauseNotifications() {
  if (display_) unregister_power_(display_);
  if (session_registered_) {
    const auto unregister =
        winui::SystemFunction<UnregisterSessionFn>(wtsapi32_, "WTSUnRegisterSessionNotification");
    if (unregister) unregister(window_);
  }
  if (wtsapi32_) FreeLibrary(wtsapi32_);
}

bool PauseNotifications::Read(UINT message, WPARAM wparam, LPARAM lparam, PauseReasons& reasons) {
  if (message == WM_WTSSESSION_CHANGE) {
    reasons.Session(static_cast<uint32_t>(wparam));
    return true;
  }
  if (message != WM_POWERBROADCAST || wparam != PBT_POWERSETTINGCHANGE || !lparam) return false;
  const auto* setting = reinterpret_cast<const POWERBROADCAST_SETTING*>(lparam);
  if (setting->PowerSetting != kConsoleDisplayState && setting->PowerSetting != kMonitorPowerOn)
    return false;
  if (setting->DataLength < sizeof(DWORD)) return false;
  DWORD value = 0;
  std::memcpy(&value, setting->Data, sizeof(value));
  reasons.DisplayState(value);
  return true;
}

}  // namespace velmora

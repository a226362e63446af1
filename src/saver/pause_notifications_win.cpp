// Registering for the display's power state and the session's changes, each looked up at run
// time: the first is missing before Vista's power settings, the second with the terminal
// services library.
#include "saver/pause_notifications_win.h"

#include <cstring>

#include "winui/system_library_win.h"

namespace velmora {
namespace {

// The console display's state (off, on, dimmed), known from Windows 8 on.
constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
// The monitors' power (off, on), where the console display's state is not known.
constexpr GUID kMonitorPowerOn = {
    0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};

constexpr DWORD kNotifyWindow = 0;       // DEVICE_NOTIFY_WINDOW_HANDLE
constexpr DWORD kNotifyThisSession = 0;  // NOTIFY_FOR_THIS_SESSION

}  // namespace

PauseNotifications::PauseNotifications(HWND window) : window_(window) {
  const winui::PowerSettingCalls& power = winui::PowerSettings();
  if (power.RegisterPowerSettingNotification && power.UnregisterPowerSettingNotification) {
    // The system sends the current state at once, so a display already off pauses the saver.
    display_ = power.RegisterPowerSettingNotification(window, &kConsoleDisplayState, kNotifyWindow);
    if (!display_)
      display_ = power.RegisterPowerSettingNotification(window, &kMonitorPowerOn, kNotifyWindow);
  }
  const winui::SessionCalls& session = winui::SessionLibrary();
  session_registered_ = session.WTSRegisterSessionNotification &&
                        session.WTSUnRegisterSessionNotification &&
                        session.WTSRegisterSessionNotification(window, kNotifyThisSession);
}

PauseNotifications::~PauseNotifications() {
  if (display_) winui::PowerSettings().UnregisterPowerSettingNotification(display_);
  if (session_registered_) winui::SessionLibrary().WTSUnRegisterSessionNotification(window_);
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

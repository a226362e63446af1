// The running system's answers for the pause: its version from ntdll (GetVersionEx tells a
// program without the newest manifest an older one), the session from the terminal services and
// kernel32, and the registrations through the calls loaded from the system folder.
#include "pause/pause_system_win.h"

#include <cstddef>
#include <cstring>

#include "winui/system_library_win.h"

namespace velmora::pause {
namespace {

// The power settings' identifiers.
constexpr GUID kSessionDisplayStatus = {
    0x2b84c20e, 0xad23, 0x4ddf, {0x93, 0xdb, 0x05, 0xff, 0xbd, 0x7e, 0xfc, 0xa5}};
constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID kMonitorPowerOn = {
    0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};

constexpr DWORD kNotifyWindow = 0;       // DEVICE_NOTIFY_WINDOW_HANDLE
constexpr DWORD kNotifyThisSession = 0;  // NOTIFY_FOR_THIS_SESSION

// The extended session information (Windows 7 on), which the compiler's headers lack: its level
// and the start of its level-1 record, laid out as the system's are.
constexpr auto kSessionInfoEx = static_cast<WTS_INFO_CLASS>(25);  // WTSSessionInfoEx
struct SessionInfoExLevel1 {
  ULONG SessionId;
  LONG SessionState;  // WTS_CONNECTSTATE_CLASS
  LONG SessionFlags;
  WCHAR WinStationName[33];
  WCHAR UserName[21];
  WCHAR DomainName[18];
  LARGE_INTEGER LogonTime, ConnectTime, DisconnectTime, LastInputTime, CurrentTime;
  DWORD IncomingBytes, OutgoingBytes, IncomingFrames, OutgoingFrames;
  DWORD IncomingCompressedBytes, OutgoingCompressedBytes;
};
struct SessionInfoEx {
  DWORD Level;
  union {
    SessionInfoExLevel1 Level1;
  } Data;
};
// As the system lays it out in both bitnesses: the union holds 64-bit fields.
static_assert(offsetof(SessionInfoEx, Data) == 8);
// The fields read, and where the record ends with them.
constexpr size_t kFlagsEnd =
    offsetof(SessionInfoEx, Data) + offsetof(SessionInfoExLevel1, SessionFlags) + sizeof(LONG);

// One piece of the current session's information, copied out of the system's buffer; false when
// the system cannot tell it.
template <class Read>
bool QueryCurrentSession(WTS_INFO_CLASS what, Read read) {
  const winui::SessionCalls& calls = winui::SessionLibrary();
  if (!calls.WTSQuerySessionInformationW || !calls.WTSFreeMemory) return false;
  LPWSTR buffer = nullptr;
  DWORD bytes = 0;
  if (!calls.WTSQuerySessionInformationW(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, what,
                                         &buffer, &bytes) ||
      !buffer)
    return false;
  const bool read_it = read(reinterpret_cast<const unsigned char*>(buffer), bytes);
  calls.WTSFreeMemory(buffer);
  return read_it;
}

class RunningSystem : public PauseSystem {
 public:
  WindowsVersion Version() override {
    RTL_OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    const auto get_version = winui::ModuleCall<LONG(WINAPI*)(RTL_OSVERSIONINFOW*)>(
        GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
    if (!get_version || get_version(&info) != 0) return {};
    return {info.dwMajorVersion, info.dwMinorVersion};
  }

  SessionNumbers Session() override {
    SessionNumbers numbers;
    const bool extended =
        QueryCurrentSession(kSessionInfoEx, [&numbers](const unsigned char* data, DWORD bytes) {
          DWORD level = 0;
          if (bytes < kFlagsEnd) return false;
          std::memcpy(&level, data, sizeof(level));
          if (level != 1) return false;
          SessionInfoExLevel1 record{};
          std::memcpy(&record, data + offsetof(SessionInfoEx, Data),
                      kFlagsEnd - offsetof(SessionInfoEx, Data));
          numbers.connect_state = static_cast<uint32_t>(record.SessionState);
          numbers.lock_flags = record.SessionFlags;
          return true;
        });
    if (!extended) {
      // Vista: the connection only.
      QueryCurrentSession(WTSConnectState, [&numbers](const unsigned char* data, DWORD bytes) {
        DWORD state = 0;
        if (bytes < sizeof(state)) return false;
        std::memcpy(&state, data, sizeof(state));
        numbers.connect_state = state;
        return true;
      });
    }
    DWORD own = 0;
    if (ProcessIdToSessionId(GetCurrentProcessId(), &own)) numbers.own_session = own;
    numbers.console_session = WTSGetActiveConsoleSessionId();
    numbers.remote = GetSystemMetrics(SM_REMOTESESSION) != 0;
    return numbers;
  }

  HPOWERNOTIFY RegisterDisplaySetting(HWND window, DisplaySetting setting) override {
    const winui::PowerSettingCalls& power = winui::PowerSettings();
    if (!power.RegisterPowerSettingNotification || !power.UnregisterPowerSettingNotification)
      return nullptr;
    return power.RegisterPowerSettingNotification(window, &DisplaySettingGuid(setting),
                                                  kNotifyWindow);
  }

  void UnregisterDisplaySetting(HPOWERNOTIFY registration) override {
    winui::PowerSettings().UnregisterPowerSettingNotification(registration);
  }

  bool RegisterSessionChanges(HWND window) override {
    const winui::SessionCalls& session = winui::SessionLibrary();
    return session.WTSRegisterSessionNotification && session.WTSUnRegisterSessionNotification &&
           session.WTSRegisterSessionNotification(window, kNotifyThisSession);
  }

  void UnregisterSessionChanges(HWND window) override {
    winui::SessionLibrary().WTSUnRegisterSessionNotification(window);
  }
};

}  // namespace

PauseSystem& SystemPause() {
  static RunningSystem system;
  return system;
}

const GUID& DisplaySettingGuid(DisplaySetting setting) {
  switch (setting) {
    case DisplaySetting::SessionDisplay:
      return kSessionDisplayStatus;
    case DisplaySetting::ConsoleDisplay:
      return kConsoleDisplayState;
    case DisplaySetting::MonitorPower:
      break;
  }
  return kMonitorPowerOn;
}

std::optional<DisplaySetting> DisplaySettingOf(const GUID& guid) {
  for (const DisplaySetting setting :
       {DisplaySetting::SessionDisplay, DisplaySetting::ConsoleDisplay,
        DisplaySetting::MonitorPower})
    if (guid == DisplaySettingGuid(setting)) return setting;
  return std::nullopt;
}

}  // namespace velmora::pause

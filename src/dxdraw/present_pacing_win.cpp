// The waits behind windowed presents. Every system function past Windows XP's is looked up at
// run time, so the program starts where they are missing; the pacing's arithmetic is portable
// (present_pacing.cpp).
#include "dxdraw/present_pacing_win.h"

#include <string>

#include "dxdraw/present_pacing.h"

namespace dxdraw {
namespace {

// The kernel's display calls, as the driver kit documents them; they return an NTSTATUS.
using KernelHandle = UINT;
struct OpenAdapterFromHdcArgs {
  HDC dc;
  KernelHandle adapter;
  LUID adapter_luid;
  UINT source;  // the video present source the DC shows
};
struct WaitForVerticalBlankArgs {
  KernelHandle adapter;
  KernelHandle device;  // none
  UINT source;
};
struct CloseAdapterArgs {
  KernelHandle adapter;
};
using OpenAdapterFromHdcFn = LONG(APIENTRY*)(OpenAdapterFromHdcArgs*);
using WaitForVerticalBlankFn = LONG(APIENTRY*)(const WaitForVerticalBlankArgs*);
using CloseAdapterFn = LONG(APIENTRY*)(const CloseAdapterArgs*);

using DwmIsCompositionEnabledFn = HRESULT(WINAPI*)(BOOL*);
using DwmFlushFn = HRESULT(WINAPI*)();

using CreateWaitableTimerExWFn = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LPCWSTR, DWORD, DWORD);
constexpr DWORD kHighResolutionTimer = 0x2;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, Windows 10

template <class Function>
Function Lookup(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

Nanoseconds Now() {
  static const int64_t frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return CounterToNanoseconds(counter.QuadPart, frequency);
}

std::wstring MonitorDevice(HWND window) {
  MONITORINFOEXW info = {};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return L"";
  return info.szDevice;
}

int32_t RefreshRate(const std::wstring& device) {
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  if (!EnumDisplaySettingsW(device.empty() ? nullptr : device.c_str(), ENUM_CURRENT_SETTINGS,
                            &mode))
    return 0;
  return static_cast<int32_t>(mode.dmDisplayFrequency);
}

}  // namespace

// One display's waits, from its first present until it is forgotten.
struct PresentPacing::Display {
  // `device`: the display's device name ("\\.\DISPLAY1"); empty when unknown.
  explicit Display(const std::wstring& device);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  void Wait();
  // The system's own wait; false when there is none or it failed (a display asleep refuses it).
  bool SystemWait();
  void TimerWait(Nanoseconds wait);
  RefreshWaitKind Kind() const;

  PresentPacer pacer;
  BlockingWaitJudge judge;

  WaitForVerticalBlankFn wait_for_vertical_blank = nullptr;
  CloseAdapterFn close_adapter = nullptr;
  bool adapter_open = false;
  WaitForVerticalBlankArgs vertical_blank = {};

  HMODULE dwmapi = nullptr;
  DwmFlushFn flush = nullptr;

  HANDLE timer = nullptr;
};

PresentPacing::Display::Display(const std::wstring& device)
    : pacer(RefreshPeriod(RefreshRate(device))), judge(pacer.Period()) {
  HMODULE gdi32 = GetModuleHandleW(L"gdi32.dll");
  const auto open_adapter = Lookup<OpenAdapterFromHdcFn>(gdi32, "D3DKMTOpenAdapterFromHdc");
  wait_for_vertical_blank =
      Lookup<WaitForVerticalBlankFn>(gdi32, "D3DKMTWaitForVerticalBlankEvent");
  close_adapter = Lookup<CloseAdapterFn>(gdi32, "D3DKMTCloseAdapter");
  if (open_adapter && wait_for_vertical_blank && close_adapter && !device.empty()) {
    if (HDC dc = CreateDCW(device.c_str(), nullptr, nullptr, nullptr)) {
      OpenAdapterFromHdcArgs open = {};
      open.dc = dc;
      if (open_adapter(&open) == 0) {
        adapter_open = true;
        vertical_blank = {open.adapter, 0, open.source};
      }
      DeleteDC(dc);
    }
  }
  if (!adapter_open) {
    wait_for_vertical_blank = nullptr;
    // From the system folder only: a dwmapi.dll beside the program is not taken.
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
      dwmapi = LoadLibraryW((std::wstring(system, length) + L"\\dwmapi.dll").c_str());
    const auto composing = Lookup<DwmIsCompositionEnabledFn>(dwmapi, "DwmIsCompositionEnabled");
    BOOL composed = FALSE;
    if (composing && SUCCEEDED(composing(&composed)) && composed)
      flush = Lookup<DwmFlushFn>(dwmapi, "DwmFlush");
  }
  const auto create_timer =
      Lookup<CreateWaitableTimerExWFn>(GetModuleHandleW(L"kernel32.dll"), "CreateWaitableTimerExW");
  if (create_timer) timer = create_timer(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
  if (!timer) timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

PresentPacing::Display::~Display() {
  if (adapter_open) {
    const CloseAdapterArgs close = {vertical_blank.adapter};
    close_adapter(&close);
  }
  if (dwmapi) FreeLibrary(dwmapi);
  if (timer) CloseHandle(timer);
}

bool PresentPacing::Display::SystemWait() {
  if (!judge.Trusted()) return false;
  const Nanoseconds start = Now();
  bool waited = false;
  if (wait_for_vertical_blank) {
    waited = wait_for_vertical_blank(&vertical_blank) == 0;
  } else if (flush) {
    waited = SUCCEEDED(flush());
  }
  if (!waited) return false;
  judge.Record(start, Now());
  return judge.Trusted();
}

void PresentPacing::Display::TimerWait(Nanoseconds wait) {
  if (wait <= Nanoseconds{0}) return;
  // Relative due times are negative, in units of 100 ns.
  LARGE_INTEGER due;
  due.QuadPart = -((wait.count() + 99) / 100);
  const DWORD longest_ms = static_cast<DWORD>(
      std::chrono::ceil<std::chrono::milliseconds>(kLongestRefreshPeriod).count());
  if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) &&
      WaitForSingleObject(timer, longest_ms) != WAIT_FAILED)
    return;
  Sleep(static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
}

void PresentPacing::Display::Wait() {
  if (SystemWait()) return;
  TimerWait(pacer.WaitBeforePresent(Now()));
}

RefreshWaitKind PresentPacing::Display::Kind() const {
  if (judge.Trusted() && wait_for_vertical_blank) return RefreshWaitKind::VerticalBlank;
  if (judge.Trusted() && flush) return RefreshWaitKind::Composition;
  return RefreshWaitKind::Timer;
}

PresentPacing::PresentPacing() = default;
PresentPacing::~PresentPacing() = default;

void PresentPacing::WaitForRefresh(HWND window) {
  if (!Enabled) return;
  if (!display_) display_ = std::make_unique<Display>(MonitorDevice(window));
  display_->Wait();
}

void PresentPacing::Forget() {
  display_.reset();
}

RefreshWaitKind PresentPacing::Kind() const {
  return display_ ? display_->Kind() : RefreshWaitKind::NotYet;
}

}  // namespace dxdraw

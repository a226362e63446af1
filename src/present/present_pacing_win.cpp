// The waits behind presents. Every system function past Windows XP's is looked up at
// run time, so the program starts where they are missing; the pacing's arithmetic is portable
// (present_pacing.cpp).
#include "present/present_pacing_win.h"

#include <memory>
#include <string>

#include "present/present_pacing.h"
#include "present/refresh_waiter.h"
#include "winui/system_library_win.h"

namespace velmora::present {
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

using DwmFlushFn = decltype(winui::CompositorCalls::DwmFlush);

using CreateWaitableTimerExWFn = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LPCWSTR, DWORD, DWORD);
constexpr DWORD kHighResolutionTimer = 0x2;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, Windows 10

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

// The kernel's adapter that the vertical blank is waited on, open while a waiter may still wait
// on it: the waiter's thread owns it with the display, and closes it if it ends last.
struct KernelAdapter {
  KernelAdapter(WaitForVerticalBlankFn wait, CloseAdapterFn close,
                const WaitForVerticalBlankArgs& args)
      : wait_for_vertical_blank(wait), close_adapter(close), vertical_blank(args) {}
  KernelAdapter(const KernelAdapter&) = delete;
  KernelAdapter& operator=(const KernelAdapter&) = delete;
  ~KernelAdapter() {
    const CloseAdapterArgs close = {vertical_blank.adapter};
    close_adapter(&close);
  }

  const WaitForVerticalBlankFn wait_for_vertical_blank;
  const CloseAdapterFn close_adapter;
  const WaitForVerticalBlankArgs vertical_blank;
};

// The display's adapter and the kernel's wait on its vertical blank; null where either is
// missing.
std::shared_ptr<KernelAdapter> OpenKernelAdapter(const std::wstring& device) {
  HMODULE gdi32 = GetModuleHandleW(L"gdi32.dll");
  const auto open_adapter =
      winui::ModuleCall<OpenAdapterFromHdcFn>(gdi32, "D3DKMTOpenAdapterFromHdc");
  const auto wait =
      winui::ModuleCall<WaitForVerticalBlankFn>(gdi32, "D3DKMTWaitForVerticalBlankEvent");
  const auto close = winui::ModuleCall<CloseAdapterFn>(gdi32, "D3DKMTCloseAdapter");
  if (!open_adapter || !wait || !close || device.empty()) return nullptr;
  HDC dc = CreateDCW(device.c_str(), nullptr, nullptr, nullptr);
  if (!dc) return nullptr;
  OpenAdapterFromHdcArgs open = {};
  open.dc = dc;
  const bool opened = open_adapter(&open) == 0;
  DeleteDC(dc);
  if (!opened) return nullptr;
  return std::make_shared<KernelAdapter>(wait, close,
                                         WaitForVerticalBlankArgs{open.adapter, 0, open.source});
}

// The compositor's wait, while it composes the desktop; null otherwise.
DwmFlushFn CompositorWait() {
  const winui::CompositorCalls& dwmapi = winui::CompositorLibrary();
  BOOL composed = FALSE;
  if (!dwmapi.DwmIsCompositionEnabled || !dwmapi.DwmFlush ||
      FAILED(dwmapi.DwmIsCompositionEnabled(&composed)) || !composed)
    return nullptr;
  return dwmapi.DwmFlush;
}

}  // namespace

Nanoseconds PacingClock() {
  return Now();
}

// One display's waits, from its first present until it is forgotten.
struct PresentPacing::Display {
  // `device`: the display's device name ("\\.\DISPLAY1"); empty when unknown. `mode_hertz`:
  // the rate of a display mode just set, or 0.
  Display(const std::wstring& device, int32_t mode_hertz);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  void Wait();
  void TimerWait(Nanoseconds wait);
  RefreshWaitKind Kind() const;

  DeadlineGrid grid;
  // The system's wait, on its own thread; null when the system has none. A copy of the wait
  // stays here for the waiter's restarts.
  std::unique_ptr<RefreshWaiter> waiter;
  RefreshWaiter::SystemWait system_wait;
  RefreshWaitKind system_kind = RefreshWaitKind::Timer;

  HANDLE timer = nullptr;
};

PresentPacing::Display::Display(const std::wstring& device, int32_t mode_hertz)
    : grid(ModeRefreshPeriod(mode_hertz, RefreshRate(device))) {
  if (auto adapter = OpenKernelAdapter(device)) {
    system_kind = RefreshWaitKind::VerticalBlank;
    system_wait = [adapter] {
      return adapter->wait_for_vertical_blank(&adapter->vertical_blank) == 0;
    };
  } else if (const DwmFlushFn flush = CompositorWait()) {
    system_kind = RefreshWaitKind::Composition;
    system_wait = [flush] { return SUCCEEDED(flush()); };
  }
  if (system_wait) waiter = std::make_unique<RefreshWaiter>(grid.Period(), system_wait, Now);
  const auto create_timer = winui::ModuleCall<CreateWaitableTimerExWFn>(
      GetModuleHandleW(L"kernel32.dll"), "CreateWaitableTimerExW");
  if (create_timer) timer = create_timer(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
  if (!timer) timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

PresentPacing::Display::~Display() {
  if (timer) CloseHandle(timer);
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
  if (waiter) {
    switch (waiter->WaitForRefresh(kRefreshWaitLimit)) {
      case RefreshWaiter::Outcome::Refreshed:
        return;
      case RefreshWaiter::Outcome::TimedOut:
        // Already held a long frame: present now, and the timer's grid starts here.
        grid.Restart();
        grid.WaitBeforePresent(Now());
        return;
      case RefreshWaiter::Outcome::Failed:
      case RefreshWaiter::Outcome::Untrusted:
        break;
    }
  }
  TimerWait(grid.WaitBeforePresent(Now()));
}

RefreshWaitKind PresentPacing::Display::Kind() const {
  return waiter && waiter->Trusted() ? system_kind : RefreshWaitKind::Timer;
}

PresentPacing::PresentPacing() = default;
PresentPacing::~PresentPacing() = default;

void PresentPacing::WaitForRefresh(HWND window) {
  if (!display_) display_ = std::make_unique<Display>(MonitorDevice(window), mode_hertz_);
  display_->Wait();
}

void PresentPacing::RetrySystemWait() {
  if (display_ && display_->waiter) display_->waiter->Restart(display_->system_wait, Now);
}

void PresentPacing::Reset(int32_t mode_hertz) {
  display_.reset();
  mode_hertz_ = mode_hertz;
}

RefreshWaitKind PresentPacing::Kind() const {
  return display_ ? display_->Kind() : RefreshWaitKind::NotYet;
}

}  // namespace velmora::present

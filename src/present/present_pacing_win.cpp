// The loop's one wait and the system waits behind it. Every system function past Windows XP's is
// looked up at run time, so the program starts where they are missing; the schedule and the
// pacing's arithmetic are portable (frame_schedule.cpp, present_pacing.cpp).
#include "present/present_pacing_win.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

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

// The device name of the display that shows most of `window` ("\\.\DISPLAY2").
std::wstring MonitorDevice(HWND window) {
  MONITORINFOEXW info = {};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return L"";
  return info.szDevice;
}

// The rate the display reports for its current mode: its own, not the primary's.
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

// A display's system wait, asked once a refresh by the schedule for every clock it paces.
class FramePacing::SystemSource final : public RefreshSource {
 public:
  SystemSource(RefreshWaitKind kind, Nanoseconds period, RefreshWaiter::SystemWait wait,
               HANDLE answered)
      : kind(kind),
        wait_(wait),
        waiter_(period, std::move(wait), PacingClock, [answered] { SetEvent(answered); }) {}

  void Ask() override { waiter_.Ask(); }
  std::optional<RefreshOutcome> Answer() override { return waiter_.Answer(); }
  void GiveUp() override { waiter_.GiveUp(); }
  bool Restart() override { return waiter_.Restart(wait_, PacingClock); }

  const RefreshWaitKind kind;

 private:
  // A copy for the waiter's restarts.
  const RefreshWaiter::SystemWait wait_;
  RefreshWaiter waiter_;
};

FramePacing& FramePacing::Instance() {
  static FramePacing pacing;
  return pacing;
}

FramePacing::FramePacing() {
  answered_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  const auto create_timer = winui::ModuleCall<CreateWaitableTimerExWFn>(
      GetModuleHandleW(L"kernel32.dll"), "CreateWaitableTimerExW");
  // Only a high-resolution timer: an ordinary one keeps the system's tick of about 16 ms, no
  // better than the wait's own timeout.
  if (create_timer) timer_ = create_timer(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
}

FramePacing::~FramePacing() {
  // The waits go first: none wakes the loop after its signal is gone.
  schedule_ = FrameSchedule();
  sources_.clear();
  if (timer_) CloseHandle(timer_);
  if (answered_) CloseHandle(answered_);
}

std::shared_ptr<FramePacing::SystemSource> FramePacing::SourceFor(const std::wstring& device,
                                                                  Nanoseconds period) {
  if (!answered_) return nullptr;
  if (auto shared = sources_[device].lock()) return shared;
  if (auto adapter = OpenKernelAdapter(device)) {
    auto source = std::make_shared<SystemSource>(
        RefreshWaitKind::VerticalBlank, period,
        [adapter] { return adapter->wait_for_vertical_blank(&adapter->vertical_blank) == 0; },
        answered_);
    sources_[device] = source;
    return source;
  }
  // The compositor composes every monitor at once: one wait for all the clocks it paces.
  if (auto shared = sources_[L""].lock()) return shared;
  if (const DwmFlushFn flush = CompositorWait()) {
    auto source = std::make_shared<SystemSource>(
        RefreshWaitKind::Composition, period, [flush] { return SUCCEEDED(flush()); }, answered_);
    sources_[L""] = source;
    return source;
  }
  return nullptr;
}

void FramePacing::Add(const void* clock, HWND window, int32_t mode_hertz, bool paced) {
  if (!paced) {
    schedule_.AddUnpaced(clock);
    kinds_.erase(clock);
    return;
  }
  const std::wstring device = MonitorDevice(window);
  const Nanoseconds period = ModeRefreshPeriod(mode_hertz, RefreshRate(device));
  std::shared_ptr<SystemSource> source = SourceFor(device, period);
  kinds_[clock] = source ? source->kind : RefreshWaitKind::Timer;
  schedule_.Add(clock, period, std::move(source));
  std::erase_if(sources_, [](const auto& entry) { return entry.second.expired(); });
}

void FramePacing::Remove(const void* clock) {
  schedule_.Remove(clock);
  kinds_.erase(clock);
  std::erase_if(sources_, [](const auto& entry) { return entry.second.expired(); });
}

RefreshWaitKind FramePacing::Kind(const void* clock) const {
  const auto kind = kinds_.find(clock);
  if (kind == kinds_.end()) return RefreshWaitKind::NotYet;
  return schedule_.BySource(clock) ? kind->second : RefreshWaitKind::Timer;
}

bool FramePacing::Pass(const std::function<void()>& frame, const LoopDeadlines& deadlines) {
  if (!frame) return DeadlinePass(*this, deadlines);
  return FramePass(
      schedule_, *this,
      [this, &frame] {
        in_pass_ = true;
        try {
          frame();
        } catch (...) {
          in_pass_ = false;
          throw;
        }
        in_pass_ = false;
      },
      deadlines);
}

Nanoseconds FramePacing::Now() {
  return PacingClock();
}

bool FramePacing::Wait(std::optional<Nanoseconds> until) {
  HANDLE handles[2] = {answered_, timer_};
  DWORD count = answered_ ? 1 : 0;
  DWORD timeout = INFINITE;
  if (until) {
    const Nanoseconds left = *until - Now();
    if (left <= Nanoseconds{0}) {
      timeout = 0;
    } else {
      timeout = static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
      LARGE_INTEGER due;
      due.QuadPart = -((left.count() + 99) / 100);  // relative, in units of 100 ns
      if (timeouts_.NeedsTimer() && timer_ && answered_ &&
          SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE))
        count = 2;
    }
  }
  const DWORD woke = MsgWaitForMultipleObjectsEx(count, count ? handles : nullptr, timeout,
                                                 QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (woke == WAIT_TIMEOUT && until && timeout > 0) timeouts_.Record(*until, Now());
  if (woke == WAIT_FAILED) {
    // Never a loop that does not sleep.
    Sleep(1);
    return true;
  }
  // Only a timeout after a sleep says for sure that no message waits: a signalled object comes
  // before the queue in the answer, and would hide a message (one sent by another thread among
  // them), and a loop running late (no sleep) looks for its input every pass.
  return woke != WAIT_TIMEOUT || timeout == 0;
}

}  // namespace velmora::present

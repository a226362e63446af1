// Asking the system for DPI awareness and for each monitor's dots per inch, through its calls.
#include "monitors/monitor_scale_win.h"

#include <cstdint>

#include "base/geometry_win.h"

namespace velmora::monitors {
namespace {

// The system's awareness contexts, by their documented values.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
const HANDLE kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-3));
constexpr int kProcessPerMonitorDpiAware = 2;
constexpr int kEffectiveDpi = 0;

// One value for the whole process: BecomeDpiAware writes it, MonitorDpi and DpiChangeScale go by
// it. Until the first write it is Unaware, and DpiChangeScale gives nothing.
DpiAwareness process_awareness = DpiAwareness::Unaware;

// The system's calls as DpiSystem: each call's answer in the portable terms, and access denied
// (the awareness set before) told apart from the other failures.
class WindowsDpiSystem : public DpiSystem {
 public:
  // Keeps a reference only, so `calls` must outlive this object.
  explicit WindowsDpiSystem(const winui::DpiCalls& calls) : calls_(calls) {}
  RequestAnswer Request(AwarenessRequest request) override;
  std::optional<DpiAwareness> CurrentAwareness() override;
  std::optional<uint32_t> EffectiveMonitorDpi(MonitorId monitor) override;
  uint32_t SystemDpi() override;

 private:
  const winui::DpiCalls& calls_;
};

// DPI_AWARENESS and PROCESS_DPI_AWARENESS number the three alike; anything else is no answer.
std::optional<DpiAwareness> AwarenessNumbered(int number) {
  switch (number) {
    case 0:
      return DpiAwareness::Unaware;
    case 1:
      return DpiAwareness::System;
    case 2:
      return DpiAwareness::PerMonitor;
  }
  return std::nullopt;
}

// A null function pointer means the system lacks the call, which is told apart from a call that
// fails.
RequestAnswer ContextAnswer(const winui::DpiCalls& calls, HANDLE context) {
  if (!calls.SetProcessDpiAwarenessContext) return RequestAnswer::Missing;
  if (calls.SetProcessDpiAwarenessContext(context)) return RequestAnswer::Taken;
  // The error code is read straight after the failed call, before another system call can
  // overwrite it.
  return GetLastError() == ERROR_ACCESS_DENIED ? RequestAnswer::AlreadySet : RequestAnswer::Refused;
}

RequestAnswer WindowsDpiSystem::Request(AwarenessRequest request) {
  switch (request) {
    case AwarenessRequest::ContextPerMonitorV2:
      return ContextAnswer(calls_, kPerMonitorAwareV2);
    case AwarenessRequest::ContextPerMonitor:
      return ContextAnswer(calls_, kPerMonitorAware);
    case AwarenessRequest::ShellPerMonitor: {
      if (!calls_.SetProcessDpiAwareness) return RequestAnswer::Missing;
      const HRESULT result = calls_.SetProcessDpiAwareness(kProcessPerMonitorDpiAware);
      if (SUCCEEDED(result)) return RequestAnswer::Taken;
      // This call reports through its HRESULT, so access denied is looked for there and not in
      // GetLastError.
      return result == E_ACCESSDENIED ? RequestAnswer::AlreadySet : RequestAnswer::Refused;
    }
    case AwarenessRequest::SystemAware:
      if (!calls_.SetProcessDPIAware) return RequestAnswer::Missing;
      // The result is only success or failure, so this request never answers AlreadySet.
      return calls_.SetProcessDPIAware() ? RequestAnswer::Taken : RequestAnswer::Refused;
  }
  return RequestAnswer::Missing;
}

std::optional<DpiAwareness> WindowsDpiSystem::CurrentAwareness() {
  // One call gets the thread's context and the other turns it into a number, so both must be
  // present. A number outside 0 to 2 does not end the search: the process-wide query below is
  // tried next.
  if (calls_.GetThreadDpiAwarenessContext && calls_.GetAwarenessFromDpiAwarenessContext) {
    if (const std::optional<DpiAwareness> awareness = AwarenessNumbered(
            calls_.GetAwarenessFromDpiAwarenessContext(calls_.GetThreadDpiAwarenessContext())))
      return awareness;
  }
  // Starts outside 0 to 2, so a number that was never written cannot pass for Unaware. The null
  // handle below asks about the current process.
  int number = -1;
  if (calls_.GetProcessDpiAwareness && SUCCEEDED(calls_.GetProcessDpiAwareness(nullptr, &number)))
    return AwarenessNumbered(number);
  return std::nullopt;
}

std::optional<uint32_t> WindowsDpiSystem::EffectiveMonitorDpi(MonitorId monitor) {
  UINT x = 0, y = 0;
  if (!monitor || !calls_.GetDpiForMonitor ||
      FAILED(calls_.GetDpiForMonitor(reinterpret_cast<HMONITOR>(monitor), kEffectiveDpi, &x, &y)))
    return std::nullopt;
  // The effective dots per inch are the same on both axes, so x stands for both.
  return x;
}

uint32_t WindowsDpiSystem::SystemDpi() {
  // Without this call the figure comes from the screen's device context, and 0 means that neither
  // way gave one.
  if (calls_.GetDpiForSystem) return calls_.GetDpiForSystem();
  HDC screen = GetDC(nullptr);
  if (!screen) return 0;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<uint32_t>(dpi) : 0;
}

}  // namespace

DpiAwareness BecomeDpiAware(DpiAwareness wanted, const winui::DpiCalls& calls) {
  WindowsDpiSystem system(calls);
  // The DpiSystem argument selects the other overload, so this does not call itself. What is kept
  // is the awareness that overload reports, which may differ from `wanted`.
  process_awareness = monitors::BecomeDpiAware(wanted, system).awareness;
  return process_awareness;
}

DpiAwareness ProcessDpiAwareness() {
  return process_awareness;
}

int32_t MonitorDpi(HMONITOR monitor, const winui::DpiCalls& calls) {
  WindowsDpiSystem system(calls);
  // Goes by the awareness kept by BecomeDpiAware, so a call made before it is answered as for an
  // unaware process.
  return monitors::MonitorDpi(process_awareness, system, reinterpret_cast<MonitorId>(monitor));
}

clock::DisplayScale MonitorScale(HMONITOR monitor) {
  return clock::ScaleForDpi(MonitorDpi(monitor));
}

clock::DisplayScale PrimaryMonitorScale() {
  // The primary monitor is the one holding the screen's origin.
  return MonitorScale(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

clock::DisplayScale AreaMonitorScale(const Rect& area) {
  const RECT rect = ToRECT(area);
  // With the nearest monitor as the default, an area that touches none still gets a scale.
  return MonitorScale(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
}

std::optional<clock::DisplayScale> DpiChangeScale(WPARAM wparam) {
  if (process_awareness != DpiAwareness::PerMonitor) return std::nullopt;
  // A `wparam` of 0x00900090 has the low word 0x0090, so the scale is the one for 144 dots per
  // inch.
  return clock::ScaleForDpi(LOWORD(wparam));
}

}  // namespace velmora::monitors

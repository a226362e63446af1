// Asking the system for DPI awareness and for each monitor's dots per inch.
#include "monitors/monitor_scale_win.h"

#include <cstdint>

#include "base/geometry_win.h"

namespace velmora::monitors {
namespace {

// The system's awareness contexts, by their documented values.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
const HANDLE kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-3));
constexpr int kEffectiveDpi = 0;

DpiAwareness process_awareness = DpiAwareness::Unaware;

bool BecomePerMonitorAware(const winui::DpiCalls& calls) {
  for (const HANDLE context : {kPerMonitorAwareV2, kPerMonitorAware}) {
    // The process's default where the system has it (1703 on), else the thread's (1607): the
    // saver's windows are all made on this thread.
    if (calls.SetProcessDpiAwarenessContext && calls.SetProcessDpiAwarenessContext(context))
      return true;
    if (calls.SetThreadDpiAwarenessContext && calls.SetThreadDpiAwarenessContext(context))
      return true;
  }
  return false;
}

int32_t SystemDpi() {
  HDC screen = GetDC(nullptr);
  if (!screen) return 0;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

DpiAwareness BecomeDpiAware(const winui::DpiCalls& calls) {
  if (BecomePerMonitorAware(calls)) {
    process_awareness = DpiAwareness::PerMonitor;
  } else if (calls.SetProcessDPIAware && calls.SetProcessDPIAware()) {
    process_awareness = DpiAwareness::System;
  } else {
    process_awareness = DpiAwareness::Unaware;
  }
  return process_awareness;
}

DpiAwareness ProcessDpiAwareness() {
  return process_awareness;
}

int32_t MonitorDpi(HMONITOR monitor, const winui::DpiCalls& calls) {
  switch (process_awareness) {
    case DpiAwareness::Unaware:
      return clock::kBaseDpi;
    case DpiAwareness::PerMonitor: {
      UINT x = 0, y = 0;
      if (monitor && calls.GetDpiForMonitor &&
          SUCCEEDED(calls.GetDpiForMonitor(monitor, kEffectiveDpi, &x, &y)))
        return static_cast<int32_t>(x > 0x7FFFFFFFu ? 0x7FFFFFFFu : x);
      return SystemDpi();
    }
    case DpiAwareness::System:
      break;
  }
  return SystemDpi();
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
  return MonitorScale(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
}

std::optional<clock::DisplayScale> DpiChangeScale(WPARAM wparam) {
  if (process_awareness != DpiAwareness::PerMonitor) return std::nullopt;
  return clock::ScaleForDpi(LOWORD(wparam));
}

}  // namespace velmora::monitors

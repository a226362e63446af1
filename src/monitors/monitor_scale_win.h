// The saver's display scale as the system gives it: the process made DPI aware for the
// full-screen saver (so that the system never stretches its clocks), and each monitor's dots per
// inch then. The one place that asks the system about display scaling.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "clock/display_scale.h"
#include "winui/system_library_win.h"

namespace velmora::monitors {

enum class DpiAwareness {
  Unaware,     // the system draws the windows at 96 dpi and stretches them
  System,      // one scale for every monitor: the system's when the process started
  PerMonitor,  // each monitor's own
};

// Makes the process DPI aware: per monitor where the system knows each monitor's scale (Windows 10
// 1607 on: version 2 of that awareness, else the first), else at the system's scale (Vista on).
// For the full-screen saver only, before its first window: the setup dialog and the preview stay
// unaware. Gives what the process became, which MonitorDpi goes by from then on.
DpiAwareness BecomeDpiAware(const winui::DpiCalls& calls = winui::DpiLibrary());
DpiAwareness ProcessDpiAwareness();

// The dots per inch the saver draws at on `monitor`: the monitor's own when per-monitor aware,
// the system's when system aware (or where the monitor cannot be asked), 96 when unaware. Taken as
// the system says, which may be 0 or absurd (ScaleForDpi takes care of that).
int32_t MonitorDpi(HMONITOR monitor, const winui::DpiCalls& calls = winui::DpiLibrary());
clock::DisplayScale MonitorScale(HMONITOR monitor);
// The primary monitor's: where the saver's own window shows its clock.
clock::DisplayScale PrimaryMonitorScale();
// The scale of the monitor a clock's window covers: the one it shares the most of `area` with.
clock::DisplayScale AreaMonitorScale(const Rect& area);

// The scale a window is to be drawn at from WM_DPICHANGED's `wparam` on: the new dots per inch the
// message gives (its low word; the high word is the same), through ScaleForDpi as MonitorDpi's go.
// Nothing unless per-monitor aware: the system may send the message on some changes to a window
// that is not, and then stretches that window itself. The message comes when the scale of the
// monitor under a window changes in the system's settings, or when the window is moved onto a
// monitor of another scale.
// The rectangle the message suggests (lparam) is the window's own scaled by the change: the saver
// never takes it. Its windows cover their monitors exactly, and a monitor keeps its pixels at any
// scale (a per-monitor aware process sees them unscaled), so the window that covered it still
// does; the suggestion would spill onto the monitors beside it or bare part of its own. Where a
// monitor itself moves or changes size, the monitor list says so, and the windows follow that.
std::optional<clock::DisplayScale> DpiChangeScale(WPARAM wparam);

}  // namespace velmora::monitors

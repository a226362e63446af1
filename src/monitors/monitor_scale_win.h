// The display scale as the system gives it: each mode's process made DPI aware as its mode wants
// (the full-screen saver per monitor, so that the system never stretches its clocks), and each
// monitor's dots per inch then. The one place that asks the system about display scaling; the
// rules are dpi_awareness.h's.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "clock/display_scale.h"
#include "monitors/dpi_awareness.h"
#include "winui/system_library_win.h"

namespace velmora::monitors {

// Makes the process aware of the display scale as `wanted` (WantedAwareness of its mode), before
// its first window, and keeps what it ended with (the awareness set before, where a call says so),
// which MonitorDpi goes by from then on.
DpiAwareness BecomeDpiAware(DpiAwareness wanted,
                            const winui::DpiCalls& calls = winui::DpiLibrary());
DpiAwareness ProcessDpiAwareness();

// The dots per inch the saver draws at on `monitor`, read as the process's awareness gives them
// (see MonitorDpi in dpi_awareness.h).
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

// How each mode becomes aware of the display scale, and the dots per inch each monitor then gets:
// which of the system's calls to try, in what order, what their answers mean, and which query a
// monitor's scale is read with at the awareness the process ended with. Portable: the system is
// reached through DpiSystem (the Win32 calls in monitor_scale_win.cpp, a simulation in the tests).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/command_line.h"
#include "clock/display_scale.h"

namespace velmora::monitors {

enum class DpiAwareness {
  Unaware,     // the system draws the windows at 96 dpi and stretches them
  System,      // one scale for every monitor: the system's when the session started
  PerMonitor,  // each monitor's own (either version of it)
};

// The calls that set the process's awareness, newest first. Each sets the process's default, which
// every thread and window of the process takes, and each can be made once only: after any of them
// (or the manifest, or a compatibility setting the person chose) has set it, the others answer
// that it is set already.
enum class AwarenessRequest {
  ContextPerMonitorV2,  // SetProcessDpiAwarenessContext(PER_MONITOR_AWARE_V2): 10 1703 on
  ContextPerMonitor,    // SetProcessDpiAwarenessContext(PER_MONITOR_AWARE): 10 1703 on
  ShellPerMonitor,      // shcore's SetProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE): 8.1 on
  SystemAware,          // SetProcessDPIAware: Vista on
};

enum class RequestAnswer {
  Missing,     // the system lacks the call
  Taken,       // the call succeeded (SetProcessDPIAware may say so and change nothing)
  AlreadySet,  // access denied: the process's awareness was set before, and stays as it is
  Refused,     // any other failure (a context the system does not know)
};

// Where a monitor's dots per inch come from; a monitor is its handle, as a number.
using MonitorId = std::uintptr_t;

// The system as this logic asks it.
class DpiSystem {
 public:
  virtual ~DpiSystem() = default;
  virtual RequestAnswer Request(AwarenessRequest request) = 0;
  // The awareness the calling thread has: GetAwarenessFromDpiAwarenessContext of the thread's
  // context (10 1607 on) or shcore's GetProcessDpiAwareness (8.1 on). Nothing where the system
  // cannot say.
  virtual std::optional<DpiAwareness> CurrentAwareness() = 0;
  // shcore's GetDpiForMonitor(MDT_EFFECTIVE_DPI) (8.1 on): nothing where the call is missing or
  // fails. Its answer depends on the process's awareness: 96 when unaware, the system's dots per
  // inch when system aware, the monitor's own only when per-monitor aware.
  virtual std::optional<uint32_t> EffectiveMonitorDpi(MonitorId monitor) = 0;
  // The system's dots per inch: GetDpiForSystem (10 1607 on), else the screen's LOGPIXELSX; 96 when
  // unaware, as either says then; 0 where neither can say.
  virtual uint32_t SystemDpi() = 0;
};

// The awareness a mode asks for before its first window: the full-screen saver per monitor, so
// that each clock is drawn at its own monitor's scale, sharp; the setup dialog and the preview at
// the system's, as they always ran (the preview's window is a child of the host's, which is not
// per-monitor aware, and the system may refuse to make a per-monitor child there).
DpiAwareness WantedAwareness(SaverMode mode);

// The calls tried for `wanted`, in order: per monitor, version 2 first, then version 1 by either
// call, then the system's scale; the system's scale by SetProcessDPIAware alone. Empty for
// Unaware.
std::span<const AwarenessRequest> RequestsFor(DpiAwareness wanted);

// What BecomeDpiAware did.
struct AwarenessOutcome {
  DpiAwareness awareness = DpiAwareness::Unaware;  // what the process has now
  std::optional<AwarenessRequest> taken;           // the call that set it, if one did
  bool already_set = false;                        // a call answered that it was set before
};

// Asks for `wanted` by RequestsFor's calls until one is taken or answers that the awareness is set
// already (no later call could change it then), and gives what the process has in the end: as
// CurrentAwareness says where the system can say, else the taken call's, else unaware. An
// awareness set before (by a compatibility setting, say) is no error: the process goes on with it.
AwarenessOutcome BecomeDpiAware(DpiAwareness wanted, DpiSystem& system);

// The dots per inch a process of `awareness` draws at on `monitor`, read as the system documents
// for that awareness: 96 when unaware (no call: the system stretches what it draws); the system's
// when system aware, whatever the monitor; the monitor's own effective dots per inch when per
// monitor aware, or the system's where that cannot be asked. As the system says, which may be 0
// or absurd: MonitorScale takes care of that.
int32_t MonitorDpi(DpiAwareness awareness, DpiSystem& system, MonitorId monitor);
// That dpi as the scale the clock is drawn at (0 taken as 96, above 500 % as 500 %).
clock::DisplayScale MonitorScale(DpiAwareness awareness, DpiSystem& system, MonitorId monitor);

}  // namespace velmora::monitors

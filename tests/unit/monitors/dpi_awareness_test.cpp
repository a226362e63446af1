// Each mode's awareness of the display scale and the scale each monitor gets, on a simulation of
// each generation of Windows that answers as its documentation says: the calls it has, the
// process's awareness set once only, and GetDpiForMonitor's and the system dpi's answers by that
// awareness. Two monitors: the primary at 150 % (144 dpi, so the system's dots per inch, which
// the primary's give at sign-in), the other at 100 %.
#include "monitors/dpi_awareness.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace velmora::monitors {
namespace {

using Request = AwarenessRequest;

struct Generation {
  const char* name;
  bool context_calls;  // SetProcessDpiAwarenessContext: 10 1703 on
  bool thread_calls;   // the thread's context and GetDpiForSystem: 10 1607 on
  bool shell_calls;    // shcore's awareness and GetDpiForMonitor: 8.1 on
  // SetProcessDPIAware every generation here has (Vista on).
};
constexpr Generation kWindows7{"Windows 7", false, false, false};
constexpr Generation kWindows81{"Windows 8.1", false, false, true};
constexpr Generation kWindows1607{"Windows 10 1607", false, true, true};
constexpr Generation kWindows1703{"Windows 10 1703", true, true, true};

constexpr MonitorId kPrimary = 1;
constexpr MonitorId kSecond = 2;
constexpr uint32_t kSystemDpi = 144;

class SimulatedWindows : public DpiSystem {
 public:
  // `set_before`: an awareness the process has before it asks (a compatibility setting, or a
  // manifest that declares one), which no call then changes.
  explicit SimulatedWindows(Generation generation,
                            std::optional<DpiAwareness> set_before = std::nullopt)
      : generation_(generation),
        set_(set_before.has_value()),
        awareness_(set_before.value_or(DpiAwareness::Unaware)) {}

  RequestAnswer Request(AwarenessRequest request) override {
    const bool has = request == Request::SystemAware       ? true
                     : request == Request::ShellPerMonitor ? generation_.shell_calls
                                                           : generation_.context_calls;
    if (!has) return RequestAnswer::Missing;
    asked.push_back(request);
    if (request == Request::ContextPerMonitorV2 && !knows_version_2) return RequestAnswer::Refused;
    if (request == Request::SystemAware && system_aware_fails) return RequestAnswer::Refused;
    // SetProcessDPIAware says true and changes nothing (as Wine's does: Windows documents no
    // failure); the others answer access denied.
    if (set_)
      return request == Request::SystemAware ? RequestAnswer::Taken : RequestAnswer::AlreadySet;
    set_ = true;
    awareness_ = request == Request::SystemAware ? DpiAwareness::System : DpiAwareness::PerMonitor;
    return RequestAnswer::Taken;
  }
  std::optional<DpiAwareness> CurrentAwareness() override {
    if (!generation_.thread_calls && !generation_.shell_calls) return std::nullopt;
    return awareness_;
  }
  std::optional<uint32_t> EffectiveMonitorDpi(MonitorId monitor) override {
    const auto found = monitor_dpi.find(monitor);
    if (!generation_.shell_calls || found == monitor_dpi.end()) return std::nullopt;
    switch (awareness_) {
      case DpiAwareness::Unaware:
        return 96;
      case DpiAwareness::System:
        return system_dpi;
      case DpiAwareness::PerMonitor:
        break;
    }
    return found->second;
  }
  uint32_t SystemDpi() override { return awareness_ == DpiAwareness::Unaware ? 96 : system_dpi; }

  // Windows 7 has one scale for all monitors; from 8.1 on each has its own.
  std::map<MonitorId, uint32_t> monitor_dpi = {{kPrimary, kSystemDpi}, {kSecond, 96}};
  uint32_t system_dpi = kSystemDpi;
  bool knows_version_2 = true;
  bool system_aware_fails = false;
  std::vector<AwarenessRequest> asked;  // the calls the system has that were made, in order

 private:
  Generation generation_;
  bool set_;
  DpiAwareness awareness_;
};

// Where a mode ends: its awareness, and the dots per inch each monitor's clock is drawn at.
struct ModeEnd {
  DpiAwareness awareness;
  int32_t primary, second;
};

TEST(DpiAwareness, EachModeEndsAtItsAwarenessAndEachMonitorAtItsScale) {
  constexpr auto kUnaware = DpiAwareness::Unaware;
  constexpr auto kSystem = DpiAwareness::System;
  constexpr auto kPerMonitor = DpiAwareness::PerMonitor;
  const struct {
    const char* what;
    Generation generation;
    std::optional<DpiAwareness> set_before;
    bool knows_version_2;
    ModeEnd saver, dialog, preview;
    std::vector<Request> saver_asked;
  } cases[] = {
      {"Windows 7: the system's scale is all there is",
       kWindows7,
       {},
       true,
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::SystemAware}},
      {"Windows 8.1: per monitor by shcore",
       kWindows81,
       {},
       true,
       {kPerMonitor, 144, 96},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::ShellPerMonitor}},
      {"Windows 10 1607: version 1 by shcore, for the whole process",
       kWindows1607,
       {},
       true,
       {kPerMonitor, 144, 96},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::ShellPerMonitor}},
      {"Windows 10 1703 on: version 2",
       kWindows1703,
       {},
       true,
       {kPerMonitor, 144, 96},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::ContextPerMonitorV2}},
      {"a context call that knows no version 2: version 1",
       kWindows1703,
       {},
       false,
       {kPerMonitor, 144, 96},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::ContextPerMonitorV2, Request::ContextPerMonitor}},
      // Set before by a manifest that declares the system's scale, as this program's once did:
      // access denied, and the system's scale is what the saver has.
      {"Windows 10 1703, set to the system's scale before",
       kWindows1703,
       kSystem,
       true,
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::ContextPerMonitorV2}},
      // The compatibility setting "Override high DPI scaling behaviour: System": the system
      // stretches every window, and each clock is drawn at 96 dpi.
      {"Windows 10 1703, set unaware before",
       kWindows1703,
       kUnaware,
       true,
       {kUnaware, 96, 96},
       {kUnaware, 96, 96},
       {kUnaware, 96, 96},
       {Request::ContextPerMonitorV2}},
      // "...: Application": the dialog and the preview are per-monitor aware too, and go on so.
      {"Windows 10 1703, set per monitor before",
       kWindows1703,
       kPerMonitor,
       true,
       {kPerMonitor, 144, 96},
       {kPerMonitor, 144, 96},
       {kPerMonitor, 144, 96},
       {Request::ContextPerMonitorV2}},
      {"Windows 8.1, set to the system's scale before",
       kWindows81,
       kSystem,
       true,
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {kSystem, 144, 144},
       {Request::ShellPerMonitor}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const struct {
      SaverMode mode;
      const ModeEnd& end;
    } modes[] = {
        {SaverMode::Saver, c.saver}, {SaverMode::Setup, c.dialog}, {SaverMode::Preview, c.preview}};
    for (const auto& [mode, end] : modes) {
      SCOPED_TRACE(static_cast<int>(mode));
      // Each mode is a process of its own.
      SimulatedWindows windows(c.generation, c.set_before);
      windows.knows_version_2 = c.knows_version_2;
      const AwarenessOutcome outcome = BecomeDpiAware(WantedAwareness(mode), windows);
      EXPECT_EQ(outcome.awareness, end.awareness);
      EXPECT_EQ(MonitorScale(outcome.awareness, windows, kPrimary),
                clock::ScaleForDpi(end.primary));
      EXPECT_EQ(MonitorScale(outcome.awareness, windows, kSecond), clock::ScaleForDpi(end.second));
      // Access denied stops the saver's calls.
      if (mode == SaverMode::Saver) {
        EXPECT_EQ(windows.asked, c.saver_asked);
        EXPECT_EQ(outcome.already_set, c.set_before.has_value());
        EXPECT_EQ(outcome.taken.has_value(), !c.set_before);
      } else {
        EXPECT_EQ(windows.asked, std::vector<Request>{Request::SystemAware});
        EXPECT_EQ(outcome.taken, Request::SystemAware);
      }
    }
  }
}

// Where the system cannot say what the process has (before 8.1), the call that was taken says it;
// where none was, the process is unaware, and draws as the system stretches it.
TEST(DpiAwareness, WithoutTheSystemsWordTheTakenCallSaysOrNone) {
  SimulatedWindows windows7(kWindows7);
  EXPECT_EQ(BecomeDpiAware(DpiAwareness::PerMonitor, windows7).taken, Request::SystemAware);

  // A Windows 7 whose SetProcessDPIAware fails: nothing taken, nothing known.
  SimulatedWindows refusing(kWindows7);
  refusing.system_aware_fails = true;
  const AwarenessOutcome outcome = BecomeDpiAware(DpiAwareness::System, refusing);
  EXPECT_EQ(outcome.awareness, DpiAwareness::Unaware);
  EXPECT_FALSE(outcome.taken);
  EXPECT_EQ(MonitorDpi(outcome.awareness, refusing, kPrimary), 96);
}

// The system's odd answers: a monitor or a system that says 0, or more than 500 %, or a number
// beyond any int; and a monitor the system cannot answer for.
TEST(DpiAwareness, AnyDpiTheSystemGivesMakesASaneScale) {
  const struct {
    uint32_t monitor, system;
    int32_t primary,
        second;  // the dots per inch the clocks are drawn at (the second's: the system's)
  } cases[] = {
      {0, 144, 96, 144},
      {481, 144, 480, 144},
      {0x7FFFFFFFu, 144, 480, 144},
      {0x80000000u, 144, 480, 144},
      {0xFFFFFFFFu, 144, 480, 144},
      {96, 0, 96, 96},  // the system's own answer of 0, for the monitor it cannot answer for
      {96, 0xFFFFFFFFu, 96, 480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.monitor);
    SimulatedWindows windows(kWindows1703);
    windows.monitor_dpi = {{kPrimary, c.monitor}};  // the second one it cannot answer for
    windows.system_dpi = c.system;
    const DpiAwareness awareness = BecomeDpiAware(DpiAwareness::PerMonitor, windows).awareness;
    ASSERT_EQ(awareness, DpiAwareness::PerMonitor);
    EXPECT_GE(MonitorDpi(awareness, windows, kPrimary), 0) << "no answer turns negative";
    EXPECT_EQ(MonitorScale(awareness, windows, kPrimary).dpi, c.primary);
    EXPECT_EQ(MonitorScale(awareness, windows, kSecond).dpi, c.second);
  }
  // Unaware, nothing is asked: 96 whatever the system would say.
  SimulatedWindows windows(kWindows1703);
  windows.system_dpi = 0;
  EXPECT_EQ(MonitorDpi(DpiAwareness::Unaware, windows, kSecond), 96);
}

}  // namespace
}  // namespace velmora::monitors

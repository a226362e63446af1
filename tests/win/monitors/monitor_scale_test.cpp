// The system's DPI calls as the awareness rules see them, against stand-in calls that answer as
// each generation of Windows documents: BOOL and GetLastError, HRESULTs, awareness contexts and
// the numbered awareness of the shell's calls. Two made-up monitors: the primary at 144 dpi (the
// system's), the other at 96. (The rules themselves are tested natively: dpi_awareness_test.cpp.)
#include "monitors/monitor_scale_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::monitors::DpiAwareness;
using velmora::winui::DpiCalls;

HANDLE Handle(intptr_t value) {
  return reinterpret_cast<HANDLE>(value);
}
const HANDLE kV2 = Handle(-4);
const HANDLE kV1 = Handle(-3);
const HMONITOR kPrimary = reinterpret_cast<HMONITOR>(Handle(0x100));
const HMONITOR kSecond = reinterpret_cast<HMONITOR>(Handle(0x200));

// The simulated process: its awareness (as numbered by DPI_AWARENESS), whether it was set, and
// the calls made, by name.
int awareness = 0;
bool awareness_set = false;
bool knows_version_2 = true;
std::vector<std::string> calls_made;

bool Set(int to) {
  if (awareness_set) return false;
  awareness_set = true;
  awareness = to;
  return true;
}

BOOL WINAPI SetProcessContext(HANDLE context) {
  calls_made.push_back(context == kV2 ? "context v2" : "context v1");
  if (context != kV1 && (context != kV2 || !knows_version_2)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!Set(2)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}
HRESULT WINAPI SetShellAwareness(int value) {
  calls_made.push_back("shell " + std::to_string(value));
  return Set(value) ? S_OK : E_ACCESSDENIED;
}
// True even where the awareness was set before, which it leaves as it was (Wine's answer).
BOOL WINAPI SetSystemAware() {
  calls_made.push_back("system");
  Set(1);
  return TRUE;
}
// A context that says the process's awareness; the system's are opaque handles.
HANDLE WINAPI ThreadContext() {
  return Handle(0x10 + awareness);
}
int WINAPI AwarenessOfContext(HANDLE context) {
  const intptr_t value = reinterpret_cast<intptr_t>(context) - 0x10;
  return value >= 0 && value <= 2 ? static_cast<int>(value) : -1;
}
HRESULT WINAPI ShellAwareness(HANDLE process, int* value) {
  EXPECT_EQ(process, nullptr) << "this process";
  *value = awareness;
  return S_OK;
}
HRESULT WINAPI DpiForMonitor(HMONITOR monitor, int type, UINT* x, UINT* y) {
  EXPECT_EQ(type, 0) << "the effective dots per inch";
  if (monitor != kPrimary && monitor != kSecond) return E_INVALIDARG;
  *x = *y = awareness == 0 ? 96 : awareness == 1 || monitor == kPrimary ? 144 : 96;
  return S_OK;
}
UINT WINAPI DpiForSystem() {
  return awareness == 0 ? 96 : 144;
}
int WINAPI NoAwarenessOfContext(HANDLE) {
  return -1;
}

// What Windows 7 reads for the system's dots per inch: the screen's, this machine's.
int32_t ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

DpiCalls Windows7() {
  DpiCalls calls;
  calls.SetProcessDPIAware = SetSystemAware;
  return calls;
}
DpiCalls Windows81() {
  DpiCalls calls = Windows7();
  calls.SetProcessDpiAwareness = SetShellAwareness;
  calls.GetProcessDpiAwareness = ShellAwareness;
  calls.GetDpiForMonitor = DpiForMonitor;
  return calls;
}
DpiCalls Windows1607() {
  DpiCalls calls = Windows81();
  calls.GetThreadDpiAwarenessContext = ThreadContext;
  calls.GetAwarenessFromDpiAwarenessContext = AwarenessOfContext;
  calls.GetDpiForSystem = DpiForSystem;
  return calls;
}
DpiCalls Windows1703() {
  DpiCalls calls = Windows1607();
  calls.SetProcessDpiAwarenessContext = SetProcessContext;
  return calls;
}

class MonitorScale : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // The rest of the test program believes itself unaware, as it started.
  void TearDown() override { velmora::monitors::BecomeDpiAware(DpiAwareness::Unaware, DpiCalls{}); }
  static void Reset(std::optional<int> set_before = std::nullopt) {
    awareness = set_before.value_or(0);
    awareness_set = set_before.has_value();
    knows_version_2 = true;
    calls_made.clear();
  }
};

TEST_F(MonitorScale, EachGenerationsCallsGiveEachModeItsAwarenessAndEachMonitorItsDpi) {
  const struct {
    const char* what;
    DpiCalls calls;
    std::optional<int> set_before;  // as DPI_AWARENESS numbers it
    bool knows_version_2;
    DpiAwareness saver;
    std::vector<std::string> saver_calls;
    int32_t primary, second;  // the saver's monitors; 0: the screen's (no GetDpiForSystem)
    DpiAwareness dialog;      // and the preview's, which asks the same
  } cases[] = {
      {"Windows 7",
       Windows7(),
       {},
       true,
       DpiAwareness::System,
       {"system"},
       0,
       0,
       DpiAwareness::System},
      {"Windows 8.1",
       Windows81(),
       {},
       true,
       DpiAwareness::PerMonitor,
       {"shell 2"},
       144,
       96,
       DpiAwareness::System},
      {"Windows 10 1607",
       Windows1607(),
       {},
       true,
       DpiAwareness::PerMonitor,
       {"shell 2"},
       144,
       96,
       DpiAwareness::System},
      {"Windows 10 1703",
       Windows1703(),
       {},
       true,
       DpiAwareness::PerMonitor,
       {"context v2"},
       144,
       96,
       DpiAwareness::System},
      {"no version 2: invalid parameter",
       Windows1703(),
       {},
       false,
       DpiAwareness::PerMonitor,
       {"context v2", "context v1"},
       144,
       96,
       DpiAwareness::System},
      {"set to the system's scale before: access denied",
       Windows1703(),
       1,
       true,
       DpiAwareness::System,
       {"context v2"},
       144,
       144,
       DpiAwareness::System},
      {"set unaware before, on 8.1: access denied",
       Windows81(),
       0,
       true,
       DpiAwareness::Unaware,
       {"shell 2"},
       96,
       96,
       DpiAwareness::Unaware},
      {"set per monitor before",
       Windows1703(),
       2,
       true,
       DpiAwareness::PerMonitor,
       {"context v2"},
       144,
       96,
       DpiAwareness::PerMonitor},
      // What Wine 8 answers: a program that declares no awareness starts per monitor aware,
      // set, and the version 2 context is unknown to it.
      {"as Wine 8 answers",
       Windows1703(),
       2,
       false,
       DpiAwareness::PerMonitor,
       {"context v2", "context v1"},
       144,
       96,
       DpiAwareness::PerMonitor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(c.set_before);
    knows_version_2 = c.knows_version_2;
    EXPECT_EQ(velmora::monitors::BecomeDpiAware(DpiAwareness::PerMonitor, c.calls), c.saver);
    EXPECT_EQ(velmora::monitors::ProcessDpiAwareness(), c.saver);
    EXPECT_EQ(calls_made, c.saver_calls);
    EXPECT_EQ(velmora::monitors::MonitorDpi(kPrimary, c.calls),
              c.primary ? c.primary : ScreenDpi());
    EXPECT_EQ(velmora::monitors::MonitorDpi(kSecond, c.calls), c.second ? c.second : ScreenDpi());

    Reset(c.set_before);
    EXPECT_EQ(velmora::monitors::BecomeDpiAware(DpiAwareness::System, c.calls), c.dialog);
    EXPECT_EQ(calls_made, std::vector<std::string>{"system"});
  }
}

// A monitor the system cannot answer for, or a system without the call: the system's dots per
// inch, from the screen where GetDpiForSystem is missing too, which is never 0 for a screen.
TEST_F(MonitorScale, WhereAMonitorCannotBeAskedTheSystemsDpiServes) {
  const DpiCalls calls = Windows1703();
  ASSERT_EQ(velmora::monitors::BecomeDpiAware(DpiAwareness::PerMonitor, calls),
            DpiAwareness::PerMonitor);
  EXPECT_EQ(velmora::monitors::MonitorDpi(nullptr, calls), 144);
  EXPECT_EQ(velmora::monitors::MonitorDpi(reinterpret_cast<HMONITOR>(Handle(0x300)), calls), 144);
  DpiCalls without = calls;
  without.GetDpiForMonitor = nullptr;
  without.GetDpiForSystem = nullptr;
  EXPECT_EQ(velmora::monitors::MonitorDpi(kSecond, without), ScreenDpi());
  EXPECT_GT(ScreenDpi(), 0);
  // A context the system gives no awareness for: the shell's word serves.
  DpiCalls odd = calls;
  odd.GetAwarenessFromDpiAwarenessContext = NoAwarenessOfContext;
  Reset();
  EXPECT_EQ(velmora::monitors::BecomeDpiAware(DpiAwareness::PerMonitor, odd),
            DpiAwareness::PerMonitor);
}

// With none of the calls (older than Vista), the process stays unaware and draws at 96 dpi, which
// the system stretches.
TEST_F(MonitorScale, WithoutAnyCallTheProcessStaysUnaware) {
  EXPECT_EQ(velmora::monitors::BecomeDpiAware(DpiAwareness::PerMonitor, DpiCalls{}),
            DpiAwareness::Unaware);
  EXPECT_EQ(velmora::monitors::MonitorDpi(kPrimary, Windows1703()), 96);
  EXPECT_EQ(velmora::monitors::MonitorScale(kPrimary), velmora::clock::kUnscaled);
}

}  // namespace

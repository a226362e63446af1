// Asking the system for DPI awareness and for a monitor's dots per inch, against stand-in calls
// playing each generation of Windows: 10 from 1703 (the process's awareness context), 10 1607 (the
// thread's only), Vista to 8.1 (the system's scale), and older (none).
#include "monitors/monitor_scale_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using velmora::monitors::DpiAwareness;

const HANDLE kV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
const HANDLE kV1 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-3));

// What the stand-ins were asked, and what they answer.
std::vector<HANDLE> contexts_asked;
bool version_2_known = true;
UINT monitor_dpi = 0;
HRESULT monitor_result = S_OK;

BOOL WINAPI SetProcessContext(HANDLE context) {
  contexts_asked.push_back(context);
  return context == kV1 || version_2_known;
}
HANDLE WINAPI SetThreadContext(HANDLE context) {
  contexts_asked.push_back(context);
  // The thread's old context, never null when the new one is taken.
  return context == kV1 || version_2_known ? reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1))
                                           : nullptr;
}
BOOL WINAPI SetSystemAware() {
  return TRUE;
}
HRESULT WINAPI DpiForMonitor(HMONITOR, int type, UINT* x, UINT* y) {
  EXPECT_EQ(type, 0) << "the effective dots per inch";
  *x = *y = monitor_dpi;
  return monitor_result;
}

class MonitorScale : public ::testing::Test {
 protected:
  void SetUp() override {
    contexts_asked.clear();
    version_2_known = true;
    monitor_dpi = 0;
    monitor_result = S_OK;
  }
  // The rest of the test program runs unaware, as the setup dialog and the preview do.
  void TearDown() override { velmora::monitors::BecomeDpiAware(velmora::winui::DpiCalls{}); }

  HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
};

TEST_F(MonitorScale, PerMonitorAwareWhereTheSystemKnowsItVersion2First) {
  const struct {
    const char* system;
    bool process_call, thread_call, version_2;
    std::vector<HANDLE> asked;
  } cases[] = {
      {"10 from 1703", true, true, true, {kV2}},
      {"10 1703 without version 2", true, true, false, {kV2, kV2, kV1}},
      {"10 1607", false, true, false, {kV2, kV1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    contexts_asked.clear();
    version_2_known = c.version_2;
    velmora::winui::DpiCalls calls;
    if (c.process_call) calls.SetProcessDpiAwarenessContext = SetProcessContext;
    if (c.thread_call) calls.SetThreadDpiAwarenessContext = SetThreadContext;
    calls.SetProcessDPIAware = SetSystemAware;
    calls.GetDpiForMonitor = DpiForMonitor;
    EXPECT_EQ(velmora::monitors::BecomeDpiAware(calls),
              velmora::monitors::DpiAwareness::PerMonitor);
    EXPECT_EQ(contexts_asked, c.asked);
    EXPECT_EQ(velmora::monitors::ProcessDpiAwareness(),
              velmora::monitors::DpiAwareness::PerMonitor);
    monitor_dpi = 144;
    EXPECT_EQ(velmora::monitors::MonitorDpi(primary, calls), 144);
  }
}

TEST_F(MonitorScale, EachMonitorsOwnDpiIsTakenAsTheSystemGivesIt) {
  velmora::winui::DpiCalls calls;
  calls.SetProcessDpiAwarenessContext = SetProcessContext;
  calls.GetDpiForMonitor = DpiForMonitor;
  ASSERT_EQ(velmora::monitors::BecomeDpiAware(calls), velmora::monitors::DpiAwareness::PerMonitor);
  for (const UINT dpi : {96u, 120u, 192u, 0u, 0x80000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(dpi);
    monitor_dpi = dpi;
    const int32_t given = velmora::monitors::MonitorDpi(primary, calls);
    EXPECT_GE(given, 0) << "no answer turns negative";
    EXPECT_EQ(velmora::clock::ScaleForDpi(given).dpi, dpi == 0    ? 96
                                                      : dpi > 480 ? 480
                                                                  : int32_t(dpi));
  }
  // A monitor the system cannot answer for, or a system without the call: the system's dots per
  // inch, which is never 0 for a screen.
  monitor_result = E_INVALIDARG;
  EXPECT_GT(velmora::monitors::MonitorDpi(primary, calls), 0);
  calls.GetDpiForMonitor = nullptr;
  EXPECT_GT(velmora::monitors::MonitorDpi(primary, calls), 0);
}

TEST_F(MonitorScale, OlderSystemsTakeTheSystemsScaleAndTheOldestNone) {
  velmora::winui::DpiCalls vista;
  vista.SetProcessDPIAware = SetSystemAware;
  vista.GetDpiForMonitor = DpiForMonitor;
  monitor_dpi = 300;
  EXPECT_EQ(velmora::monitors::BecomeDpiAware(vista), velmora::monitors::DpiAwareness::System);
  EXPECT_GT(velmora::monitors::MonitorDpi(primary, vista), 0);
  EXPECT_NE(velmora::monitors::MonitorDpi(primary, vista), 300) << "one scale for every monitor";

  EXPECT_EQ(velmora::monitors::BecomeDpiAware(velmora::winui::DpiCalls{}),
            velmora::monitors::DpiAwareness::Unaware);
  // Drawn at 96 dpi and stretched by the system: the clock is drawn as it always was.
  EXPECT_EQ(velmora::monitors::MonitorDpi(primary, vista), 96);
  EXPECT_EQ(velmora::monitors::MonitorScale(primary), velmora::clock::kUnscaled);
}

}  // namespace

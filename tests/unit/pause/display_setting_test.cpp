// The display settings worth registering on each system version: the session's own display from
// Windows 8 on, else the console's monitors, whatever registration accepts.
#include "pause/display_setting.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::pause {
namespace {

TEST(DisplaySetting, OnlyWhatTheVersionReportsBestFirst) {
  using enum DisplaySetting;
  const std::vector<DisplaySetting> windows8 = {SessionDisplay, ConsoleDisplay, MonitorPower};
  const struct {
    WindowsVersion version;
    std::vector<DisplaySetting> expected;
  } cases[] = {
      {{5, 1}, {}},
      {{5, 2}, {}},
      {{6, 0}, {MonitorPower}},
      // Windows 7 accepts the newer settings and never reports them.
      {{6, 1}, {MonitorPower}},
      {{6, 2}, windows8},
      {{6, 3}, windows8},
      {{10, 0}, windows8},
      {{11, 0}, windows8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReportedDisplaySettings(c.version), c.expected)
        << c.version.major << "." << c.version.minor;
}

}  // namespace
}  // namespace velmora::pause

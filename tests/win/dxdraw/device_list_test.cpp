// The system's list of DirectDraw devices as the saver reads it: the default device first, then a
// device for every monitor of the system's monitor list, by its handle.
#include "dxdraw/device_list_win.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "monitors/monitor_list_win.h"

namespace {

TEST(SystemDeviceList, NamesTheDefaultDeviceAndEveryMonitorsOwn) {
  const auto devices = velmora::dxdraw::SystemDeviceList().Devices();
  ASSERT_TRUE(devices) << "no list of devices";
  ASSERT_FALSE(devices->empty());
  EXPECT_FALSE(devices->front().guid) << "the default device, listed first, has no GUID";
  const auto monitors = velmora::monitors::SystemMonitorList().Monitors();
  ASSERT_TRUE(monitors);
  for (const velmora::monitors::MonitorArea& monitor : *monitors) {
    EXPECT_NE(monitor.handle, 0u);
    EXPECT_TRUE(std::any_of(
        devices->begin(), devices->end(),
        [&](const auto& device) { return device.monitor == monitor.handle && device.guid; }))
        << "no device for the monitor at " << monitor.area.left << "," << monitor.area.top;
  }
}

}  // namespace

// Each clock's device from the monitor list and the system's list of devices: a monitor's own
// where the list names one for it, the default device where it names none, and lists no system
// should give.
#include "saver/clock_devices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/monitor_areas.h"

namespace velmora::saver {
namespace {

using dxdraw::DeviceGuid;
using dxdraw::ListedDevice;
using dxdraw::MonitorDevice;
using test_support::Other;
using test_support::Primary;

// Equal numbers give equal GUIDs and the small numbers used here give different ones, so a case
// can say "the same GUID again" by repeating a number, as the one with Guid(7) for every monitor
// does.
DeviceGuid Guid(uint32_t n) {
  return {0xA0000000u + n, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, static_cast<uint8_t>(n)}};
}

// The default device, shared with GDI, as the list always gives it first.
const ListedDevice kDefault = {std::nullopt, 0};

TEST(ClockDevices, EachClockOnItsMonitorsOwnDevice) {
  // The last argument is the handle that the listed devices are matched by. The monitors stand
  // left to right, but the clocks below start with the primary, so a device picked by its place in
  // the monitor list would land on the wrong clock.
  const std::vector<monitors::MonitorArea> desk = {
      Other(-800, 100, 800, 600, 2), Primary(0, 0, 1024, 768, 1), Other(1024, 288, 640, 480, 3)};
  const Rect primary = RectAt(0, 0, 1024, 768), left = RectAt(-800, 100, 800, 600),
             right = RectAt(1024, 288, 640, 480);
  const std::vector<Rect> clocks = {primary, left, right};
  // What a clock should get: the GUID listed for its monitor's handle, with the top left corner of
  // that monitor's area as the origin, negative for the one left of the primary.
  const MonitorDevice own1{Guid(1), {0, 0}}, own2{Guid(2), {-800, 100}}, own3{Guid(3), {1024, 288}};
  struct Case {
    std::string name;
    std::vector<monitors::MonitorArea> monitors;
    std::vector<Rect> clocks;
    std::vector<ListedDevice> listed;
    // One entry for each clock, in the order of `clocks`; an empty one stands for the default
    // device.
    std::vector<std::optional<MonitorDevice>> devices;
  };
  // The first entry for a handle decides, even one without a GUID, and a GUID listed for several
  // handles counts for none of them. With Guid(7) at handles 1 and 2 and Guid(3) at 3, the primary
  // and left clocks come out empty and the right one gets own3.
  const std::vector<Case> cases = {
      {"one monitor, listed alone as the default device",
       {Primary(0, 0, 1024, 768, 1)},
       {primary},
       {kDefault},
       {std::nullopt}},
      {"one monitor with a device of its own",
       {Primary(0, 0, 1024, 768, 1)},
       {primary},
       {kDefault, {Guid(1), 1}},
       {own1}},
      {"three monitors, each with its own",
       desk,
       clocks,
       {kDefault, {Guid(2), 2}, {Guid(1), 1}, {Guid(3), 3}},
       {own1, own2, own3}},
      {"nothing listed (the list could not be had)", desk, clocks, {}, {{}, {}, {}}},
      {"only the default device", desk, clocks, {kDefault}, {{}, {}, {}}},
      {"a monitor listed twice: its first device",
       desk,
       clocks,
       {kDefault, {Guid(1), 1}, {Guid(2), 2}, {Guid(9), 2}, {Guid(3), 3}},
       {own1, own2, own3}},
      {"a monitor listed first without a GUID, then with one: the default device",
       desk,
       clocks,
       {{std::nullopt, 2}, {Guid(2), 2}, {Guid(1), 1}},
       {own1, {}, {}}},
      {"one adapter's GUID for every monitor: no monitor's own",
       desk,
       clocks,
       {kDefault, {Guid(7), 1}, {Guid(7), 2}, {Guid(7), 3}},
       {{}, {}, {}}},
      {"a GUID for two of three: the third keeps its own",
       desk,
       clocks,
       {{Guid(7), 1}, {Guid(7), 2}, {Guid(3), 3}},
       {{}, {}, own3}},
      {"a device for a monitor the list does not hold is passed over",
       desk,
       clocks,
       {kDefault, {Guid(5), 55}, {Guid(1), 1}, {Guid(3), 3}},
       {own1, {}, own3}},
      {"a monitor of unknown handle: the default device",
       {Primary(0, 0, 1024, 768, 1), Other(-800, 100, 800, 600)},
       {primary, left},
       {{Guid(4), 0}, {Guid(1), 1}},
       {own1, {}}},
      {"a clock over no monitor listed: the default device",
       {Primary(0, 0, 1024, 768, 1)},
       {primary, left},
       {{Guid(1), 1}},
       {own1, {}}},
      {"two monitors of one area: the first's",
       {Primary(0, 0, 1024, 768, 1), Primary(0, 0, 1024, 768, 2)},
       {primary},
       {{Guid(2), 2}, {Guid(1), 1}},
       {own1}},
      {"no clocks", desk, {}, {{Guid(1), 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::optional<MonitorDevice>> devices =
        ChooseClockDevices(c.monitors, c.clocks, c.listed);
    // Fatal, because the loop indexes the expected devices by the size of the actual ones.
    ASSERT_EQ(devices.size(), c.devices.size());
    for (size_t i = 0; i < devices.size(); ++i) {
      EXPECT_EQ(devices[i].has_value(), c.devices[i].has_value()) << "clock " << i;
      // A device on one side only has already failed the check above; reading the empty side would
      // be undefined.
      if (devices[i] && c.devices[i]) {
        EXPECT_EQ(devices[i]->guid, c.devices[i]->guid) << "clock " << i;
        EXPECT_EQ(devices[i]->origin, c.devices[i]->origin) << "clock " << i;
      }
    }
  }
}

TEST(ClockDevices, AGuidAsTheRegistryWritesIt) {
  // The last eight bytes are split two and six, and each keeps its leading zero: 0x07 is written
  // 07.
  EXPECT_EQ(dxdraw::GuidText(
                {0xAEB2CDD4, 0x6E41, 0x43EA, {0x94, 0x1C, 0x83, 0x61, 0xCC, 0x76, 0x07, 0x81}}),
            "{AEB2CDD4-6E41-43EA-941C-8361CC760781}");
  // Zero fields keep their full width too, 8-4-4-4-12 digits.
  EXPECT_EQ(dxdraw::GuidText({}), "{00000000-0000-0000-0000-000000000000}");
}

}  // namespace
}  // namespace velmora::saver

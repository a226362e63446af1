// DirectDraw devices as the system lists them, without Windows' types: a device's GUID, one entry
// of the list, and the monitor's own device a display is to be made for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/geometry.h"

namespace velmora::dxdraw {

// A GUID's four parts, as the system's GUID holds them.
struct DeviceGuid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};
  friend bool operator==(const DeviceGuid&, const DeviceGuid&) = default;
};

// "{AEB2CDD4-6E41-43EA-941C-8361CC760781}", as the registry writes a GUID.
std::string GuidText(const DeviceGuid& guid);

// One entry of the system's list of DirectDraw devices: the device's GUID (none for the default
// device, which GDI shares) and the handle of the monitor it drives (0 where it names none).
struct ListedDevice {
  std::optional<DeviceGuid> guid;
  uintptr_t monitor = 0;
  friend bool operator==(const ListedDevice&, const ListedDevice&) = default;
};

// A monitor's own device: its GUID, and the monitor's top-left corner on the virtual screen,
// where that device's primary surface starts.
struct MonitorDevice {
  DeviceGuid guid;
  Point origin;
  friend bool operator==(const MonitorDevice&, const MonitorDevice&) = default;
};

}  // namespace velmora::dxdraw

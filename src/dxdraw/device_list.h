// The system's DirectDraw devices, as the saver reads them through this interface, so that a test
// can give it any list.
#pragma once

#include <optional>
#include <vector>

#include "dxdraw/device_guid.h"

namespace velmora::dxdraw {

class DeviceList {
 public:
  virtual ~DeviceList() = default;
  // Every device in the system's order, the default device and the monitors' own; nothing when
  // the system cannot list them.
  virtual std::optional<std::vector<ListedDevice>> Devices() const = 0;
};

}  // namespace velmora::dxdraw

// The system's DirectDraw devices: DirectDrawEnumerateExA behind the saver's DeviceList, with the
// display devices attached to the desktop, each with the monitor it drives.
#pragma once

#include "dxdraw/device_list.h"

namespace velmora::dxdraw {

class SystemDeviceList : public DeviceList {
 public:
  std::optional<std::vector<ListedDevice>> Devices() const override;
};

}  // namespace velmora::dxdraw

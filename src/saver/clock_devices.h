// Which DirectDraw device each of the saver's clocks is drawn on: the own device of the monitor it
// covers, as the system's list of devices names it, or the default device. With several
// monitors, the default device draws in emulation; each monitor's own draws on its hardware.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/device_guid.h"
#include "monitors/monitor_list.h"

namespace velmora::saver {

// For each of `clocks` (areas on the virtual screen), the device its display is made for: that of
// the first monitor of exactly its area, the first device `listed` for that monitor's handle; or
// none, the default device, where that device has no GUID, the monitor no handle, or nothing is
// listed for it. A GUID listed for several monitors is no single monitor's own (one adapter
// named for each of its outputs): those monitors take the default device too. Devices listed for
// monitors the list does not hold are passed over.
std::vector<std::optional<dxdraw::MonitorDevice>> ChooseClockDevices(
    const std::vector<monitors::MonitorArea>& monitors, const std::vector<Rect>& clocks,
    const std::vector<dxdraw::ListedDevice>& listed);

}  // namespace velmora::saver

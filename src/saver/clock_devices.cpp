// Choosing each clock's device from the monitor list and the list of devices.
#include "saver/clock_devices.h"

#include <algorithm>
#include <map>

namespace velmora::saver {
namespace {

// Each monitor's first entry in the list, by its handle.
std::map<uintptr_t, const dxdraw::ListedDevice*> FirstEntries(
    const std::vector<dxdraw::ListedDevice>& listed) {
  std::map<uintptr_t, const dxdraw::ListedDevice*> first;
  for (const dxdraw::ListedDevice& device : listed)
    if (device.monitor != 0) first.emplace(device.monitor, &device);
  return first;
}

}  // namespace

std::vector<std::optional<dxdraw::MonitorDevice>> ChooseClockDevices(
    const std::vector<monitors::MonitorArea>& monitors, const std::vector<Rect>& clocks,
    const std::vector<dxdraw::ListedDevice>& listed) {
  const std::map<uintptr_t, const dxdraw::ListedDevice*> first = FirstEntries(listed);
  const auto own_device = [&](uintptr_t handle) -> std::optional<dxdraw::DeviceGuid> {
    const auto entry = first.find(handle);
    if (handle == 0 || entry == first.end() || !entry->second->guid) return std::nullopt;
    const dxdraw::DeviceGuid& guid = *entry->second->guid;
    const bool shared = std::any_of(first.begin(), first.end(), [&](const auto& other) {
      return other.first != handle && other.second->guid == guid;
    });
    if (shared) return std::nullopt;
    return guid;
  };
  std::vector<std::optional<dxdraw::MonitorDevice>> devices;
  for (const Rect& clock : clocks) {
    const auto monitor =
        std::find_if(monitors.begin(), monitors.end(),
                     [&](const monitors::MonitorArea& m) { return m.area == clock; });
    std::optional<dxdraw::MonitorDevice> device;
    if (monitor != monitors.end()) {
      if (const std::optional<dxdraw::DeviceGuid> guid = own_device(monitor->handle))
        device = dxdraw::MonitorDevice{*guid, {monitor->area.left, monitor->area.top}};
    }
    devices.push_back(device);
  }
  return devices;
}

}  // namespace velmora::saver

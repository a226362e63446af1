// Listing DirectDraw's devices, from ddraw.dll in the system folder.
#include "dxdraw/device_list_win.h"

#include <ddraw.h>

#include "dxdraw/device_guid_win.h"
#include "winui/system_library_win.h"

namespace velmora::dxdraw {
namespace {

// The descriptions and names are not read: nobody sees them.
BOOL WINAPI CollectDevice(GUID* guid, LPSTR, LPSTR, LPVOID context, HMONITOR monitor) {
  ListedDevice device;
  if (guid) device.guid = FromGUID(*guid);
  device.monitor = reinterpret_cast<uintptr_t>(monitor);
  static_cast<std::vector<ListedDevice>*>(context)->push_back(device);
  return DDENUMRET_OK;
}

}  // namespace

std::optional<std::vector<ListedDevice>> SystemDeviceList::Devices() const {
  // The ANSI call: Windows does not implement the Unicode one, and no text of it is shown.
  const auto enumerate = winui::DirectDrawLibrary().DirectDrawEnumerateExA;
  if (!enumerate) return std::nullopt;
  std::vector<ListedDevice> devices;
  if (FAILED(enumerate(&CollectDevice, &devices, DDENUM_ATTACHEDSECONDARYDEVICES)))
    return std::nullopt;
  return devices;
}

}  // namespace velmora::dxdraw

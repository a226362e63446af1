// A device's GUID as the system's GUID and back.
#pragma once

#include <windows.h>

#include <algorithm>

#include "dxdraw/device_guid.h"

namespace velmora::dxdraw {

// Copies a GUID part by part between the system's type and the portable one, so that a round trip
// gives back an equal value.
inline DeviceGuid FromGUID(const GUID& guid) {
  DeviceGuid device{guid.Data1, guid.Data2, guid.Data3, {}};
  // A std::array cannot be assigned from a plain array.
  std::copy(std::begin(guid.Data4), std::end(guid.Data4), device.data4.begin());
  return device;
}

inline GUID ToGUID(const DeviceGuid& device) {
  GUID guid{static_cast<decltype(GUID::Data1)>(device.data1), device.data2, device.data3, {}};
  std::copy(device.data4.begin(), device.data4.end(), std::begin(guid.Data4));
  return guid;
}

}  // namespace velmora::dxdraw

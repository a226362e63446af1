// A device's GUID as text.
#include "dxdraw/device_guid.h"

#include <cstdio>

namespace velmora::dxdraw {

// Writes a GUID as upper-case hexadecimal in braces, each part padded with zeros so that its
// length never varies.
std::string GuidText(const DeviceGuid& guid) {
  const auto& d = guid.data4;
  // The text is 38 characters long, so it fits with its closing null.
  char text[40];
  std::snprintf(text, sizeof(text), "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(guid.data1), unsigned{guid.data2}, unsigned{guid.data3},
                unsigned{d[0]}, unsigned{d[1]}, unsigned{d[2]}, unsigned{d[3]}, unsigned{d[4]},
                unsigned{d[5]}, unsigned{d[6]}, unsigned{d[7]});
  return text;
}

}  // namespace velmora::dxdraw

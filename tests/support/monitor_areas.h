// Monitors of a made-up desk, for the tests of which monitors get covers: a primary or another
// monitor at a place and size, with a made-up handle where a test names its device.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "monitors/monitor_list.h"

namespace test_support {

inline velmora::monitors::MonitorArea Primary(int32_t left, int32_t top, int32_t width,
                                              int32_t height, uintptr_t handle = 0) {
  return {velmora::RectAt(left, top, width, height), true, handle};
}

inline velmora::monitors::MonitorArea Other(int32_t left, int32_t top, int32_t width,
                                            int32_t height, uintptr_t handle = 0) {
  return {velmora::RectAt(left, top, width, height), false, handle};
}

}  // namespace test_support

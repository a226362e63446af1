// The full-screen saver's frame rate against the display's refresh, as a person reads it off the
// saver's own read-out: one check for the 64-bit build and the shipped 32-bit one.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/harness/harness.h"

namespace e2e {

// Starts the saver of `sandbox` full screen with its read-out on, reads the rate it settles on,
// and closes it with a key; `allowance.settle_ms` is for the display mode to be set, and again for
// the read-out to show a rate. Empty when the rate lies within a sixth of the display's refresh (60
// Hz where the display reports none) and the saver ended; otherwise what went wrong.
std::string CheckFullScreenAtRefreshRate(const Sandbox& sandbox, const Allowance& allowance);

}  // namespace e2e

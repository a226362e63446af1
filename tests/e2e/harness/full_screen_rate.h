// The full-screen saver's frame rate against the display's refresh, as a person reads it off the
// saver's own read-out: one check for the 64-bit build and the shipped 32-bit one.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/harness/harness.h"

namespace e2e {

// How long each step may take: the 32-bit runs allow for a slow start under an emulator.
struct FullScreenRateRun {
  DWORD start_ms = 15000;   // the saver's window taking input
  DWORD settle_ms = 15000;  // the display mode set and the read-out showing a rate
  DWORD exit_ms = 5000;     // a key to the end of the process
};

// Starts the saver of `sandbox` full screen with its read-out on, reads the rate it settles on,
// and closes it with a key. Empty when the rate lies within a sixth of the display's refresh (60
// Hz where the display reports none) and the saver ended; otherwise what went wrong.
std::string CheckFullScreenAtRefreshRate(const Sandbox& sandbox, const FullScreenRateRun& run);

}  // namespace e2e

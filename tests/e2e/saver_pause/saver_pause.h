// The running saver paused by the system's session message, as another process gives it: the
// screen stands still and the saver's processor time stops growing; the opposite message, sent
// as the system sends it, brings frames back at once; a key while paused closes it. Shared by the
// 64-bit and the 32-bit runs.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/harness/harness.h"

namespace pause_e2e {

struct PauseRun {
  bool full_screen = false;
  // settle_ms: for frames to show, and for the saver to answer a message.
  e2e::Allowance allowance = {.settle_ms = 20000};
  // From the unlock to the first frame: well within the target timer's delay, the longest there
  // is (9,999 ms), which the saver runs with here.
  DWORD resume_ms = 5000;
};

// Runs the saver in `sandbox` through a pause and back, and closes it by a key while paused.
// Returns what went wrong, one line each; empty when nothing did.
std::string CheckPauseAndResume(const e2e::Sandbox& sandbox, const PauseRun& run);

}  // namespace pause_e2e

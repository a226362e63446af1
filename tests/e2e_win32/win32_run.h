// Time allowances of the end-to-end runs of the shipped 32-bit Velmora.scr. Where the machine
// runs i386 code through an emulator, a 32-bit program may take minutes to start under Wine on a
// busy machine (seconds when the kernel runs it itself), then runs at a usable speed: waits for
// a program's start allow for that, and waits after it allow for a slower program, but none
// waits without end.
#pragma once

#include <windows.h>

#include "e2e/harness/harness.h"

namespace win32_e2e {

// From the start of a process to its first window, or to its end when it ends at once.
inline constexpr DWORD kStartMs = 420000;
// From the first window to a settled clock, or to the first frames.
inline constexpr DWORD kSettleMs = 120000;
// From the input that closes a window, or the host window's end, to the end of the process.
inline constexpr DWORD kExitMs = 60000;
// The three as a run's allowance.
inline constexpr e2e::Allowance kAllowance = {kStartMs, kSettleMs, kExitMs};

}  // namespace win32_e2e

// The clocks that measured runs read: wall time from the high-resolution counter, and the CPU
// time a process has used, both in seconds.
#pragma once

#include <windows.h>

namespace test_support {

// Seconds on the high-resolution counter; only differences between two readings mean anything.
double CounterSeconds();

// A FILETIME span (100-nanosecond ticks) in seconds.
double FileTimeSeconds(const FILETIME& time);

// Kernel and user time of `process` so far; 0 when the system will not say.
double CpuSeconds(HANDLE process = GetCurrentProcess());

// Seconds since this process was created, on the system's precise clock.
double SecondsSinceProcessStart();

}  // namespace test_support

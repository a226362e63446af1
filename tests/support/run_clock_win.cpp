// Wall and CPU clocks of the measured runs.
#include "support/run_clock_win.h"

namespace test_support {

double CounterSeconds() {
  // The counter's rate is fixed at boot, so one query serves the whole run.
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / frequency;
}

double FileTimeSeconds(const FILETIME& time) {
  return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                             time.dwLowDateTime) /
         1e7;
}

double CpuSeconds(HANDLE process) {
  FILETIME created, ended, kernel, user;
  if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return 0;
  return FileTimeSeconds(kernel) + FileTimeSeconds(user);
}

double SecondsSinceProcessStart() {
  FILETIME created, ended, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  return FileTimeSeconds(now) - FileTimeSeconds(created);
}

}  // namespace test_support

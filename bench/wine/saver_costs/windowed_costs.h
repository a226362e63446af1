// The saver running for a while, each way of running it in a process of its own: frames per
// second and the process's CPU time. One table row a way; a row is all a new way needs.
#pragma once

#include <functional>

#include "saver/Unit1.h"

namespace saver_costs {

struct SaverMeasurement {
  const char* name;
  // Wine's Direct3D drawing thread, as the saver runs with it, or off.
  bool drawing_thread = true;
  // Makes the saver to measure: its form, its display initialised, its frame timer off.
  std::function<TForm1*()> open;
  // What differs from the saver as it runs.
  std::function<void(TForm1&)> set_up;
};

// The child's role: measures the row `index` for `seconds` and prints its figures. Ends the
// process.
[[noreturn]] void MeasureSaverChild(size_t index, double seconds);

// Measures every row in children, in `rounds` alternating rounds of `seconds / rounds` each, and
// prints the table.
void MeasureSaverRuns(double seconds, int rounds);

}  // namespace saver_costs

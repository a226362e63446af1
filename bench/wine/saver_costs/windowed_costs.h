// The saver running for a while, each way of running it in a process of its own: frames per
// second, the process's CPU time and the X server's. One table row a way; a row is all a new way
// needs.
#pragma once

#include <cstddef>
#include <functional>

#include "saver/saver_form_win.h"

namespace saver_costs {

struct SaverMeasurement {
  const char* name;
  // Wine's Direct3D drawing thread, as the saver runs with it, or off.
  bool drawing_thread = true;
  // Makes the saver to measure: its form, its display initialised, its frame timer off.
  std::function<velmora::saver::SaverForm*()> open;
  // What differs from the saver as it runs.
  std::function<void(velmora::saver::SaverForm&)> set_up;
  // The row of the same table whose CPU (the saver's and the X server's) this row is judged
  // against; none where negative.
  int against = -1;
};

// The tables: the ways to run the saver, at the desktop's size; and the windowed saver with and
// without a background, at the screen size of the run (run at each size by saver_sizes).
enum class SaverTable { kWays, kSizes };

// The child's role: measures the row `index` of `table` for `seconds` and prints its figures.
// Ends the process.
[[noreturn]] void MeasureSaverChild(SaverTable table, size_t index, double seconds);

// Measures every row of `table` in children, in `rounds` alternating rounds of
// `seconds / rounds` each, and prints the table.
void MeasureSaverRuns(SaverTable table, double seconds, int rounds);

}  // namespace saver_costs

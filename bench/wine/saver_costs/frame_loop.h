// Timing a loop of frames: frames, wall seconds and CPU seconds, and runs that take turns on a
// shared machine and keep their best round.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace saver_costs {

struct Figures {
  long frames = 0;
  double seconds = 0;
  double cpu_seconds = 0;
  double FramesPerSecond() const { return seconds > 0 ? frames / seconds : 0; }
  double CpuMsPerFrame() const { return frames > 0 ? cpu_seconds * 1000 / frames : 0; }
  double CpuShare() const { return seconds > 0 ? cpu_seconds / seconds : 0; }
  Figures& operator+=(const Figures& more);
};

// Calls `frame` (after a few unmeasured ones) until `seconds` have passed, serving the thread's
// messages between frames as the idle loop would.
Figures Measure(double seconds, const std::function<void()>& frame);

// One row of a table of frame loops measured in the same process.
struct Run {
  std::string name;
  std::function<void()> frame;
  Figures best;
};

// Other programs share the machine: each run in turn for a fifth of its time, five times, each
// keeping its cheapest round, so that a busy moment does not land on one run only.
void TakeTurns(std::vector<Run>& runs, double seconds);

// The table: a heading, then each run's frames per second, CPU per frame and CPU per frame as a
// share of the first run's.
void PrintRuns(const char* heading, const char* share_heading, const std::vector<Run>& runs);

}  // namespace saver_costs

// Timing loops of frames for the measured run.
#include "saver_costs/frame_loop.h"

#include <cstdio>
#include <optional>

#include "support/host_process_win.h"
#include "support/message_pump_win.h"
#include "support/run_clock_win.h"

namespace saver_costs {

Figures& Figures::operator+=(const Figures& more) {
  frames += more.frames;
  seconds += more.seconds;
  cpu_seconds += more.cpu_seconds;
  // Once one part could not read the X server's time, the sum of them cannot say it either.
  x_server_cpu_seconds = x_server_cpu_seconds < 0 || more.x_server_cpu_seconds < 0
                             ? -1
                             : x_server_cpu_seconds + more.x_server_cpu_seconds;
  return *this;
}

Figures Measure(double seconds, const std::function<void()>& frame) {
  for (int warm_up = 0; warm_up < 10; ++warm_up) frame();
  const double start = test_support::CounterSeconds();
  const double cpu_start = test_support::CpuSeconds();
  const std::optional<double> x_server_start = test_support::XServerCpuSeconds();
  Figures figures;
  do {
    test_support::PumpWaitingMessages();
    frame();
    ++figures.frames;
    figures.seconds = test_support::CounterSeconds() - start;
  } while (figures.seconds < seconds);
  figures.cpu_seconds = test_support::CpuSeconds() - cpu_start;
  const std::optional<double> x_server_end = test_support::XServerCpuSeconds();
  figures.x_server_cpu_seconds =
      x_server_start && x_server_end ? *x_server_end - *x_server_start : -1;
  return figures;
}

void TakeTurns(std::vector<Run>& runs, double seconds) {
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    for (Run& run : runs) {
      const Figures figures = Measure(seconds / kRounds, run.frame);
      if (round == 0 || figures.CpuMsPerFrame() < run.best.CpuMsPerFrame()) run.best = figures;
    }
  }
}

void PrintRuns(const char* heading, const char* share_heading, const std::vector<Run>& runs) {
  std::printf("%-48s %9s %12s %8s\n", heading, "frames/s", "CPU ms/frame", share_heading);
  for (const Run& run : runs) {
    std::printf("%-48s %9.1f %12.3f %8.3f\n", run.name.c_str(), run.best.FramesPerSecond(),
                run.best.CpuMsPerFrame(),
                run.best.CpuMsPerFrame() / runs.front().best.CpuMsPerFrame());
  }
  std::fflush(stdout);
}

}  // namespace saver_costs

// The table of ways to run the saver, and the parent and child sides of measuring them.
#include "saver_costs/windowed_costs.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "saver_costs/child_process.h"
#include "saver_costs/frame_loop.h"
#include "saver_costs/saver_reach.h"
#include "support/wine_renderer_win.h"

namespace saver_costs {
namespace {

// The ways to run the saver, one a row, printed in this order. A child finds its row by its place
// here, so a new way is one more row and nothing else.
const std::vector<SaverMeasurement>& Measurements() {
  static const std::vector<SaverMeasurement> rows = {
      {"as it runs: paced, copying what changed", true, OpenWindowedSaver, [](TForm1&) {}},
      {"before: paced, whole frames", true, OpenWindowedSaver,
       [](TForm1& form) { SetDrawWhole(form, true); }},
      {"before pacing: unpaced, whole frames", true, OpenWindowedSaver,
       [](TForm1& form) {
         SetPaced(form, false);
         SetDrawWhole(form, true);
       }},
      {"as it runs, Wine's drawing thread off", false, OpenWindowedSaver, [](TForm1&) {}},
      {"full screen, paced", true, OpenFullScreenSaver, [](TForm1&) {}},
      {"full screen, unpaced", true, OpenFullScreenSaver,
       [](TForm1& form) { SetPaced(form, false); }},
  };
  return rows;
}

// What a child prints: its figures, and what paced its presents.
struct ChildFigures {
  Figures figures;
  int paced_by = 0;
};

ChildFigures RunChild(size_t index, double seconds) {
  test_support::SetWineDrawingThread(Measurements()[index].drawing_thread);
  char arguments[64];
  std::snprintf(arguments, sizeof(arguments), "--saver %zu %.3f", index, seconds);
  ChildFigures got;
  if (std::sscanf(RunThisProgram(arguments).c_str(), "%ld %lf %lf %d", &got.figures.frames,
                  &got.figures.seconds, &got.figures.cpu_seconds, &got.paced_by) != 4)
    std::fprintf(stderr, "saver_costs: the run \"%s\" printed nothing\n",
                 Measurements()[index].name);
  return got;
}

}  // namespace

void MeasureSaverChild(size_t index, double seconds) {
  const SaverMeasurement& row = Measurements().at(index);
  TForm1* form = row.open();
  row.set_up(*form);
  form->State.Flags.fps = true;
  const Figures figures = Measure(seconds, [&] { form->DXTimer1Timer(0); });
  std::printf("%ld %.6f %.6f %d\n", figures.frames, figures.seconds, figures.cpu_seconds,
              static_cast<int>(PacedBy(*form)));
  std::fflush(stdout);
  ExitProcess(0);
}

void MeasureSaverRuns(double seconds, int rounds) {
  const std::vector<SaverMeasurement>& rows = Measurements();
  std::vector<ChildFigures> totals(rows.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const ChildFigures part = RunChild(i, seconds / rounds);
      totals[i].figures += part.figures;
      totals[i].paced_by = part.paced_by;
    }
  }
  test_support::SetWineDrawingThread(true);
  std::printf("%-48s %9s %12s %8s\n", "saver", "frames/s", "CPU ms/frame", "CPU %");
  for (size_t i = 0; i < rows.size(); ++i) {
    const Figures& total = totals[i].figures;
    std::printf("%-48s %9.1f %12.3f %8.1f\n", rows[i].name, total.FramesPerSecond(),
                total.CpuMsPerFrame(), 100 * total.CpuShare());
  }
  static const char* const kKinds[] = {"nothing yet", "the vertical blank (D3DKMT)",
                                       "the compositor (DwmFlush)", "a waitable timer"};
  std::printf("  paced by %s\n", kKinds[std::clamp(totals.front().paced_by, 0, 3)]);
  std::fflush(stdout);
}

}  // namespace saver_costs

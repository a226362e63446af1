// The tables of ways to run the saver, and the parent and child sides of measuring them.
#include "saver_costs/windowed_costs.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "saver_costs/background_picture.h"
#include "saver_costs/child_process.h"
#include "saver_costs/frame_loop.h"
#include "saver_costs/saver_reach.h"
#include "support/wine_renderer_win.h"

namespace saver_costs {
namespace {

// The background of the sized rows: the 64 x 64 picture of the frame rows, laid as the saver
// lays it, resting or drifting; on a saver drawing whole frames it is the frame a drift is judged
// against.
void LayBackground(velmora::saver::SaverForm& form, bool drifting) {
  UseBackground(form, Background(64, 64));
  form.State.settings.Background = true;
  form.State.settings.BackgroundMove = drifting;
}

// The windowed saver drawing and copying every frame whole (as before changed parts), paced or
// not.
velmora::saver::SaverForm* OpenWholeSaver(bool paced) {
  return OpenWindowedSaver({.draw_whole = true, .paced = paced});
}

// The ways to run the saver, one a row, printed in this order. A child finds its row by its place
// here, so a new way is one more row and nothing else.
const std::vector<SaverMeasurement>& Ways() {
  static const std::vector<SaverMeasurement> rows = {
      {"as it runs: paced, copying what changed", true, [] { return OpenWindowedSaver(); },
       [](velmora::saver::SaverForm&) {}},
      {"before: paced, whole frames", true, [] { return OpenWholeSaver(true); },
       [](velmora::saver::SaverForm&) {}},
      {"before pacing: unpaced, whole frames", true, [] { return OpenWholeSaver(false); },
       [](velmora::saver::SaverForm&) {}},
      {"as it runs, Wine's drawing thread off", false, [] { return OpenWindowedSaver(); },
       [](velmora::saver::SaverForm&) {}},
      {"full screen, paced", true, [] { return OpenFullScreenSaver(); },
       [](velmora::saver::SaverForm&) {}},
      {"full screen, unpaced", true, [] { return OpenFullScreenSaver({.paced = false}); },
       [](velmora::saver::SaverForm&) {}},
  };
  return rows;
}

const std::vector<SaverMeasurement>& Sizes() {
  static const std::vector<SaverMeasurement> rows = {
      {"no background", true, [] { return OpenWindowedSaver(); },
       [](velmora::saver::SaverForm& form) { form.State.settings.Background = false; }},
      {"64 x 64 background, resting", true, [] { return OpenWindowedSaver(); },
       [](velmora::saver::SaverForm& form) { LayBackground(form, false); }, 0},
      {"64 x 64 background, drifting", true, [] { return OpenWindowedSaver(); },
       [](velmora::saver::SaverForm& form) { LayBackground(form, true); }, 3},
      {"  the same drifting, drawn whole", true, [] { return OpenWholeSaver(true); },
       [](velmora::saver::SaverForm& form) { LayBackground(form, true); }},
  };
  return rows;
}

const std::vector<SaverMeasurement>& Rows(SaverTable table) {
  return table == SaverTable::kWays ? Ways() : Sizes();
}

// What a child prints: its figures, the size of the surface it drew and what paced its presents.
struct ChildFigures {
  Figures figures;
  int width = 0, height = 0;
  int paced_by = 0;
};

ChildFigures RunChild(SaverTable table, size_t index, double seconds) {
  const SaverMeasurement& row = Rows(table)[index];
  test_support::SetWineDrawingThread(row.drawing_thread);
  char arguments[64];
  std::snprintf(arguments, sizeof(arguments), "--saver %d %zu %.3f", static_cast<int>(table), index,
                seconds);
  ChildFigures got;
  Figures& figures = got.figures;
  if (std::sscanf(RunThisProgram(arguments).c_str(), "%ld %lf %lf %lf %d %d %d", &figures.frames,
                  &figures.seconds, &figures.cpu_seconds, &figures.x_server_cpu_seconds, &got.width,
                  &got.height, &got.paced_by) != 7)
    std::fprintf(stderr, "saver_costs: the run \"%s\" printed nothing\n", row.name);
  return got;
}

// A share of a core in per cent; "?" where the X server's time could not be read.
std::string Percent(double share, bool known) {
  if (!known) return "?";
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", 100 * share);
  return text;
}

// The saver's CPU and the X server's together, as a share of a core.
double BothShare(const Figures& figures) {
  return figures.CpuShare() + figures.XServerShare();
}

// This row's CPU (the saver's and the X server's) against the row it is judged by, and which.
std::string Against(const std::vector<ChildFigures>& totals, size_t row, int against) {
  const Figures& figures = totals[row].figures;
  if (against < 0 || !figures.XServerKnown()) return "";
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f (%d)",
                BothShare(figures) / BothShare(totals[against].figures), against + 1);
  return text;
}

void PrintTable(SaverTable table, const std::vector<ChildFigures>& totals) {
  const std::vector<SaverMeasurement>& rows = Rows(table);
  std::printf("%-9s %-40s %9s %7s %7s %7s %9s\n", "surface",
              table == SaverTable::kWays ? "the saver, ways to run it" : "windowed saver",
              "frames/s", "CPU %", "X CPU %", "both %", "x row");
  for (size_t i = 0; i < rows.size(); ++i) {
    const ChildFigures& total = totals[i];
    const Figures& figures = total.figures;
    const std::string surface = std::to_string(total.width) + "x" + std::to_string(total.height);
    const bool x_known = figures.XServerKnown();
    std::printf("%-9s %-40s %9.1f %7s %7s %7s %9s\n", surface.c_str(), rows[i].name,
                figures.FramesPerSecond(), Percent(figures.CpuShare(), true).c_str(),
                Percent(figures.XServerShare(), x_known).c_str(),
                Percent(BothShare(figures), x_known).c_str(),
                Against(totals, i, rows[i].against).c_str());
  }
  if (std::any_of(rows.begin(), rows.end(),
                  [](const SaverMeasurement& row) { return row.against >= 0; }))
    std::printf(
        "  x row: the saver's and the X server's CPU against those of the row numbered, "
        "counted from the first row of the same surface\n");
  static const char* const kKinds[] = {"nothing yet", "the vertical blank (D3DKMT)",
                                       "the compositor (DwmFlush)", "a waitable timer"};
  std::printf("  windowed presents paced by %s\n",
              kKinds[std::clamp(totals.front().paced_by, 0, 3)]);
  std::fflush(stdout);
}

}  // namespace

void MeasureSaverChild(SaverTable table, size_t index, double seconds) {
  const SaverMeasurement& row = Rows(table).at(index);
  velmora::saver::SaverForm* form = row.open();
  row.set_up(*form);
  form->State.settings.ShowFps = true;
  const Figures figures = Measure(seconds, [&] { form->FrameTimerTimer(0); });
  std::printf("%ld %.6f %.6f %.6f %d %d %d\n", figures.frames, figures.seconds, figures.cpu_seconds,
              figures.x_server_cpu_seconds, Display(*form).Width(), Display(*form).Height(),
              static_cast<int>(PacedBy(*form)));
  std::fflush(stdout);
  // Full screen gives the desktop its mode back here, not as the process ends (Wine keeps the
  // mode of a process that ends holding it, and the next row would run in it).
  Display(*form).Close();
  ExitProcess(0);
}

void MeasureSaverRuns(SaverTable table, double seconds, int rounds) {
  const std::vector<SaverMeasurement>& rows = Rows(table);
  std::vector<ChildFigures> totals(rows.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const ChildFigures part = RunChild(table, i, seconds / rounds);
      totals[i].figures += part.figures;
      totals[i].width = part.width;
      totals[i].height = part.height;
      totals[i].paced_by = part.paced_by;
    }
  }
  test_support::SetWineDrawingThread(true);
  PrintTable(table, totals);
}

}  // namespace saver_costs

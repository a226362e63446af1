// Measured run: what the saver costs the machine, in one table.
//   1. The saver running for a while (windowed at the desktop's size): frames per second and the
//      CPU time of its process and of the X server, as it runs (paced to the display, filling and
//      copying only what changed), and as before: drawing and copying whole frames, paced and
//      not; with Wine's drawing thread on (as the saver runs) and off; and full screen, its flips
//      paced as the saver runs and unpaced (as before pacing).
//   2. The clock's frame against a bare fill-and-present loop on the same surfaces: CPU per
//      frame, with text numerals and with picture numerals, and the frame's parts on their own.
//   3. The clock's frame with background pictures of several sizes, and with none.
//   4. Start-up: from process start to the first presented frame, the saver's own start against
//      a bare program that opens a DirectDraw window and presents one frame.
//   5. The windowed saver paused (its session locked) against drawing, as long as each windowed
//      run, and the time from the message that ends a pause to the next presented frame.
// Every figure is taken in its own process (Wine reads its Direct3D settings as a process
// starts), in alternating rounds, so that a busy moment of the shared machine does not land on
// one row only.
//   saver_costs.exe [seconds of each windowed run, default 30] [--gdi: Wine's GDI renderer]
// With --sizes it measures only the windowed saver with and without a background, at the size of
// the desktop it runs on (saver_sizes runs it at each size and makes one table of them).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "saver_costs/child_process.h"
#include "saver_costs/frame_costs.h"
#include "saver_costs/host_figures.h"
#include "saver_costs/pause_costs.h"
#include "saver_costs/start_up_costs.h"
#include "saver_costs/windowed_costs.h"
#include "support/wine_renderer_win.h"

namespace {

void PrintConditions(double seconds, bool gdi) {
  std::printf("load average at the start: %s\n", saver_costs::LoadAverage().c_str());
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  std::printf("the display reports %lu Hz\n", static_cast<unsigned long>(mode.dmDisplayFrequency));
  std::printf("windowed saver at %d x %d, %s renderer, %.0f s per row in 3 alternating rounds\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
              gdi ? "Wine's GDI" : "the default", seconds);
}

int Parent(double seconds, bool gdi, bool sizes) {
  if (gdi) test_support::UseWineGdiRenderer();
  PrintConditions(seconds, gdi);
  if (sizes) {
    saver_costs::MeasureSaverRuns(saver_costs::SaverTable::kSizes, seconds, 3);
    std::printf("load average at the end: %s\n", saver_costs::LoadAverage().c_str());
    return 0;
  }
  saver_costs::MeasureSaverRuns(saver_costs::SaverTable::kWays, seconds, 3);

  // Frames: drawing only, without a second thread that spins.
  test_support::SetWineDrawingThread(false);
  char frames_arguments[32];
  std::snprintf(frames_arguments, sizeof(frames_arguments), "--frames %.3f",
                std::min(5.0, seconds));
  std::printf("%s", saver_costs::RunThisProgram(frames_arguments).c_str());
  std::fflush(stdout);

  test_support::SetWineDrawingThread(true);
  saver_costs::MeasureStartUp(5);

  char pause_arguments[32];
  std::snprintf(pause_arguments, sizeof(pause_arguments), "--pause %.3f 20", seconds);
  std::printf("%s", saver_costs::RunThisProgram(pause_arguments).c_str());
  std::printf("load average at the end: %s\n", saver_costs::LoadAverage().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The roles this program runs itself in, one a figure's process.
  if (argc >= 5 && std::strcmp(argv[1], "--saver") == 0)
    saver_costs::MeasureSaverChild(static_cast<saver_costs::SaverTable>(std::atoi(argv[2])),
                                   std::strtoul(argv[3], nullptr, 10), std::atof(argv[4]));
  if (argc >= 3 && std::strcmp(argv[1], "--frames") == 0)
    saver_costs::MeasureFramesChild(std::atof(argv[2]));
  if (argc >= 4 && std::strcmp(argv[1], "--pause") == 0)
    saver_costs::MeasurePauseChild(std::atof(argv[2]), std::atoi(argv[3]));
  if (argc >= 3 && std::strcmp(argv[1], "--start") == 0) {
    if (std::strcmp(argv[2], "saver") == 0) saver_costs::SaverStartChild();
    saver_costs::BareStartChild();
  }
  double seconds = 30;
  bool gdi = false, sizes = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gdi") == 0) {
      gdi = true;
    } else if (std::strcmp(argv[i], "--sizes") == 0) {
      sizes = true;
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  return Parent(seconds, gdi, sizes);
}

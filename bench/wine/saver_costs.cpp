// Measured run: what the saver costs the machine, in one table.
//   1. The saver running for a while (windowed at the desktop's size): frames per second and the
//      process's CPU time, as it runs (paced to the display, filling and copying only what
//      changed), and as before: drawing and copying whole frames, paced and not; with Wine's
//      drawing thread on (as the saver runs) and off; and full screen, its flips paced as the
//      saver runs and unpaced (as before pacing).
//   2. The clock's frame against a bare fill-and-present loop on the same surfaces: CPU per
//      frame, with text numerals and with picture numerals, and the frame's parts on their own.
//   3. The clock's frame with background pictures of several sizes, and with none.
//   4. Start-up: from process start to the first presented frame, the saver's own start against
//      a bare program that opens a DirectDraw window and presents one frame.
// Every figure is taken in its own process (Wine reads its Direct3D settings as a process
// starts), in alternating rounds, so that a busy moment of the shared machine does not land on
// one row only.
//   saver_costs.exe [seconds of each windowed run, default 30] [--gdi: Wine's GDI renderer]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "saver_costs/child_process.h"
#include "saver_costs/frame_costs.h"
#include "saver_costs/start_up_costs.h"
#include "saver_costs/windowed_costs.h"
#include "support/wine_renderer_win.h"

namespace {

// The machine's load (1, 5 and 15 minutes) where the system shows it as a file, as Linux does to
// Wine; "unknown" elsewhere.
std::string LoadAverage() {
  HANDLE file = CreateFileW(L"Z:\\proc\\loadavg", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "unknown";
  char text[128] = {};
  DWORD got = 0;
  ReadFile(file, text, sizeof(text) - 1, &got, nullptr);
  CloseHandle(file);
  std::string load(text, got);
  for (int field = 0, at = 0; at < static_cast<int>(load.size()); ++at) {
    if (load[at] == ' ' && ++field == 3) return load.substr(0, at);
  }
  return load;
}

void PrintConditions(double seconds, bool gdi) {
  std::printf("load average at the start: %s\n", LoadAverage().c_str());
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  std::printf("the display reports %lu Hz\n", static_cast<unsigned long>(mode.dmDisplayFrequency));
  std::printf("windowed saver at %d x %d, %s renderer, %.0f s per row in 3 alternating rounds\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
              gdi ? "Wine's GDI" : "the default", seconds);
}

int Parent(double seconds, bool gdi) {
  if (gdi) test_support::UseWineGdiRenderer();
  PrintConditions(seconds, gdi);
  saver_costs::MeasureSaverRuns(seconds, 3);

  // Frames: drawing only, without a second thread that spins.
  test_support::SetWineDrawingThread(false);
  char frames_arguments[32];
  std::snprintf(frames_arguments, sizeof(frames_arguments), "--frames %.3f",
                std::min(5.0, seconds));
  std::printf("%s", saver_costs::RunThisProgram(frames_arguments).c_str());
  std::fflush(stdout);

  test_support::SetWineDrawingThread(true);
  saver_costs::MeasureStartUp(5);
  std::printf("load average at the end: %s\n", LoadAverage().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The roles this program runs itself in, one a figure's process.
  if (argc >= 4 && std::strcmp(argv[1], "--saver") == 0)
    saver_costs::MeasureSaverChild(std::strtoul(argv[2], nullptr, 10), std::atof(argv[3]));
  if (argc >= 3 && std::strcmp(argv[1], "--frames") == 0)
    saver_costs::MeasureFramesChild(std::atof(argv[2]));
  if (argc >= 3 && std::strcmp(argv[1], "--start") == 0) {
    if (std::strcmp(argv[2], "saver") == 0) saver_costs::SaverStartChild();
    saver_costs::BareStartChild();
  }
  double seconds = 30;
  bool gdi = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gdi") == 0) {
      gdi = true;
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  return Parent(seconds, gdi);
}

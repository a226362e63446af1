// Measured run: the real saver (Velmora.scr /s, started from a sandbox as the end-to-end tests
// start it) on the monitors and at the dots per inch of this Wine session, and the CPU time its
// process and the X server use while it runs. saver_screens (the script beside this file) runs it
// on each layout and scale and makes one table of the figures.
//   saver_screens.exe --scr=PATH\Velmora.scr [seconds, default 20] [--dpi=N]
// Prints one line: "monitors M dpi N saver S x X wall W", S and X the CPU seconds the saver's
// processes and the X server used in the W seconds measured; nothing where the saver did not run.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_process_win.h"
#include "support/run_clock_win.h"
#include "support/system_dpi_win.h"
#include "support/wine_renderer_win.h"

namespace {

// Where the pointer rests when the saver starts, so that its first mouse move is no move at all.
constexpr POINT kRest = {400, 300};
// The saver's start and first frames, left out of the figures.
constexpr DWORD kSettleMs = 3000;

// The CPU seconds of every process of the machine in `folders` (/proc folders), added up.
std::optional<double> CpuSecondsOf(const std::vector<std::wstring>& folders) {
  double total = 0;
  for (const std::wstring& folder : folders) {
    const std::optional<double> seconds = test_support::HostProcessCpuSeconds(folder);
    if (!seconds) return std::nullopt;
    total += *seconds;
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 20;
  DWORD dpi = 96;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dpi=", 6) == 0) {
      dpi = static_cast<DWORD>(std::strtoul(argv[i] + 6, nullptr, 10));
    } else if (std::strncmp(argv[i], "--", 2) != 0) {
      seconds = std::atof(argv[i]);
    }
  }
  if (e2e::BuiltScrPath().empty()) {
    std::fprintf(stderr, "usage: saver_screens --scr=PATH\\Velmora.scr [seconds] [--dpi=N]\n");
    return 2;
  }
  // Wine's GDI renderer, as the end-to-end runs use, so frames reach the screen.
  test_support::UseWineGdiRenderer();
  const test_support::SystemDpi system_dpi(dpi);
  if (!system_dpi.Applied()) {
    std::fprintf(stderr, "saver_screens: cannot set the screen's dpi\n");
    return 1;
  }

  const e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, {"all_monitors=1"});
  e2e::MoveMouseTo(kRest.x, kRest.y);
  const e2e::Process saver(sandbox.ScrPath(), L"/s", sandbox.Folder());
  if (!saver_e2e::WaitForSaverWindow(saver, 60000)) {
    std::fprintf(stderr, "saver_screens: the saver showed no window\n");
    return 1;
  }
  Sleep(kSettleMs);
  const std::vector<std::wstring> processes = test_support::HostProcessesOf(sandbox.ScrPath());
  const std::optional<double> saver_before = CpuSecondsOf(processes);
  const std::optional<double> x_before = test_support::XServerCpuSeconds();
  const double start = test_support::CounterSeconds();
  Sleep(static_cast<DWORD>(seconds * 1000));
  const double wall = test_support::CounterSeconds() - start;
  const std::optional<double> saver_after = CpuSecondsOf(processes);
  const std::optional<double> x_after = test_support::XServerCpuSeconds();
  if (processes.empty() || !saver_before || !saver_after || !x_before || !x_after) {
    std::fprintf(stderr, "saver_screens: cannot read the saver's or the X server's CPU time\n");
    return 1;
  }
  if (!saver.Running()) {
    std::fprintf(stderr, "saver_screens: the saver ended while measured\n");
    return 1;
  }
  std::printf("monitors %d dpi %lu saver %.3f x %.3f wall %.3f\n", GetSystemMetrics(SM_CMONITORS),
              static_cast<unsigned long>(dpi), *saver_after - *saver_before, *x_after - *x_before,
              wall);
  return 0;
}

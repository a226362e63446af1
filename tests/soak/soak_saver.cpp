// Soak run: Velmora.scr /s full screen for many minutes while this program takes the foreground
// now and then (which loses the saver's exclusive surfaces); prints the saver's memory, GDI and
// USER objects and handles each minute and fails when they grew past the first minute's figures.
//   soak_saver.exe --scr=PATH\Velmora.scr [minutes, default 10]
//                  [seconds between losses, default 20]
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/harness_setup.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_process_win.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "support/wine_renderer_win.h"

namespace {

struct Figures {
  double private_mb = 0;
  double working_set_mb = 0;
  DWORD gdi_objects = 0;
  DWORD user_objects = 0;
  DWORD handles = 0;
  // Wine leaves the private bytes and the object and handle counts of another process at 0,
  // so the run also reads the saver's Linux process through Wine's Z: drive.
  double linux_anon_mb = 0;
  int linux_fds = 0;
};

// What may grow between the first minute and the last before the run counts as a leak.
constexpr double kMemoryToleranceMb = 4.0;
constexpr DWORD kGdiTolerance = 8;
constexpr DWORD kUserTolerance = 8;
constexpr DWORD kHandleTolerance = 16;

// Where the pointer rests when the saver starts, so its first mouse move is no move at all.
constexpr POINT kRest = {400, 300};

Figures Measure(HANDLE process, const std::wstring& linux_folder) {
  Figures figures;
  PROCESS_MEMORY_COUNTERS_EX memory = {};
  memory.cb = sizeof(memory);
  if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof(memory))) {
    figures.private_mb = static_cast<double>(memory.PrivateUsage) / (1024.0 * 1024.0);
    figures.working_set_mb = static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
  }
  figures.gdi_objects = GetGuiResources(process, GR_GDIOBJECTS);
  figures.user_objects = GetGuiResources(process, GR_USEROBJECTS);
  GetProcessHandleCount(process, &figures.handles);
  if (!linux_folder.empty()) {
    figures.linux_anon_mb = test_support::HostProcessAnonymousMegabytes(linux_folder).value_or(0);
    figures.linux_fds = test_support::HostProcessOpenFiles(linux_folder).value_or(0);
  }
  return figures;
}

// A picture of `width` x `height` in `inner`, with a one-pixel rim in `rim`.
std::string RimmedPicture(int width, int height, COLORREF inner, COLORREF rim) {
  return saver_e2e::BitmapFile(width, height, [=](int x, int y) {
    const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
    return edge ? rim : inner;
  });
}

// The saver full screen with the read-out, a drifting background and a full set of pictures,
// so every restore reloads all of them.
void PutSoakFiles(const e2e::Sandbox& sandbox) {
  saver_e2e::PutBackground(sandbox, RimmedPicture(64, 64, RGB(16, 32, 64), RGB(40, 60, 90)),
                           /*drifting=*/true, {"fullscreen=1", "fps=1", "pictures=1"});
  sandbox.WriteFile(L"pict\\s.bmp", RimmedPicture(5, 5, RGB(0, 255, 0), RGB(0, 0, 0)));
  sandbox.WriteFile(L"pict\\m.bmp", RimmedPicture(6, 6, RGB(255, 255, 0), RGB(0, 0, 0)));
  sandbox.WriteFile(L"pict\\h.bmp", RimmedPicture(7, 7, RGB(255, 0, 0), RGB(0, 0, 0)));
  for (int n = 0; n <= 12; ++n)
    sandbox.WriteFile(L"pict\\" + std::to_wstring(n) + L".bmp",
                      RimmedPicture(12, 12, RGB(255, 255, 255), RGB(0, 128, 255)));
}

// The foreground goes to a window of this program for a moment, then back to the saver.
void TakeForegroundBriefly(HWND saver) {
  test_support::ForegroundThief other;
  test_support::PumpFor(1500);
  other.GiveBack(saver);
}

void PrintRow(const char* label, const Figures& f, int losses) {
  std::printf("%-8s %10.1f %10.1f %6lu %6lu %8lu %12.1f %10d %7d\n", label, f.private_mb,
              f.working_set_mb, static_cast<unsigned long>(f.gdi_objects),
              static_cast<unsigned long>(f.user_objects), static_cast<unsigned long>(f.handles),
              f.linux_anon_mb, f.linux_fds, losses);
  std::fflush(stdout);
}

// Prints what grew between the first minute and the last; true when any figure grew past its
// tolerance.
bool GrewPastTolerance(const Figures& first_minute, const Figures& last) {
  const bool grew = last.private_mb > first_minute.private_mb + kMemoryToleranceMb ||
                    last.working_set_mb > first_minute.working_set_mb + kMemoryToleranceMb ||
                    last.gdi_objects > first_minute.gdi_objects + kGdiTolerance ||
                    last.user_objects > first_minute.user_objects + kUserTolerance ||
                    last.handles > first_minute.handles + kHandleTolerance ||
                    last.linux_anon_mb > first_minute.linux_anon_mb + kMemoryToleranceMb ||
                    last.linux_fds > first_minute.linux_fds + static_cast<int>(kHandleTolerance);
  std::printf(
      "growth since minute 1: private %+.1f MB, working set %+.1f MB, GDI %+ld, "
      "USER %+ld, handles %+ld, Linux anon %+.1f MB, Linux fds %+d\n",
      last.private_mb - first_minute.private_mb, last.working_set_mb - first_minute.working_set_mb,
      static_cast<long>(last.gdi_objects) - static_cast<long>(first_minute.gdi_objects),
      static_cast<long>(last.user_objects) - static_cast<long>(first_minute.user_objects),
      static_cast<long>(last.handles) - static_cast<long>(first_minute.handles),
      last.linux_anon_mb - first_minute.linux_anon_mb, last.linux_fds - first_minute.linux_fds);
  return grew;
}

// Serves messages until `until` (a tick count), taking the foreground from the saver when the
// next loss is due; false, with the reason printed, when the saver ended or showed a message box.
bool WatchUntil(DWORD until, const e2e::Process& saver, HWND window, int minute, int loss_every_s,
                DWORD& next_loss, int& losses) {
  while (static_cast<LONG>(until - GetTickCount()) > 0) {
    test_support::PumpFor(250);
    if (!saver.Running()) {
      std::printf("the saver ended during minute %d\n", minute);
      return false;
    }
    if (e2e::WaitForMessageBox(saver, 0)) {
      std::printf("the saver showed a message box during minute %d\n", minute);
      return false;
    }
    if (loss_every_s > 0 && static_cast<LONG>(GetTickCount() - next_loss) >= 0) {
      TakeForegroundBriefly(window);
      ++losses;
      next_loss += static_cast<DWORD>(loss_every_s) * 1000;
    }
  }
  return true;
}

// Takes the foreground every `loss_every_s` seconds for `minutes` minutes, printing a row of
// figures each minute; true when the saver lasted and grew no more than its tolerance.
bool Soak(const e2e::Process& saver, HWND window, HANDLE process, const std::wstring& linux_folder,
          int minutes, int loss_every_s) {
  std::printf("%-8s %10s %10s %6s %6s %8s %12s %10s %7s\n", "minute", "private MB", "working MB",
              "GDI", "USER", "handles", "Linux anon MB", "Linux fds", "losses");
  PrintRow("start", Measure(process, linux_folder), 0);
  Figures first_minute, last;
  int losses = 0;
  const DWORD begun = GetTickCount();
  DWORD next_loss = begun + static_cast<DWORD>(loss_every_s) * 1000;
  for (int minute = 1; minute <= minutes; ++minute) {
    const DWORD minute_end = begun + static_cast<DWORD>(minute) * 60000;
    if (!WatchUntil(minute_end, saver, window, minute, loss_every_s, next_loss, losses))
      return false;
    last = Measure(process, linux_folder);
    if (minute == 1) first_minute = last;
    PrintRow(std::to_string(minute).c_str(), last, losses);
  }
  if (minutes > 1 && GrewPastTolerance(first_minute, last)) {
    std::printf("FAIL: the saver grew past the tolerance\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--", 0) != 0) numbers.push_back(std::atoi(argv[i]));
  const int minutes = numbers.size() > 0 ? numbers[0] : 10;
  const int loss_every_s = numbers.size() > 1 ? numbers[1] : 20;
  if (e2e::BuiltScrPath().empty()) {
    std::fprintf(stderr,
                 "usage: soak_saver --scr=PATH\\Velmora.scr [minutes] [seconds between losses]\n");
    return 2;
  }

  // Wine's GDI renderer, as the end-to-end runs use, so frames reach the virtual desktop.
  test_support::UseWineGdiRenderer();

  const e2e::Sandbox sandbox;
  if (GetFileAttributesW(sandbox.ScrPath().c_str()) == INVALID_FILE_ATTRIBUTES) return 2;
  PutSoakFiles(sandbox);
  e2e::MoveMouseTo(kRest.x, kRest.y);
  // Ended, if it still runs, before the sandbox goes.
  const e2e::Process saver(sandbox.ScrPath(), L"/s", sandbox.Folder());
  if (!saver.Id()) return 2;
  const HWND window = saver_e2e::WaitForSaverWindow(saver, 30000);
  if (!window) {
    std::fprintf(stderr, "the saver showed no window\n");
    return 1;
  }
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, saver.Id());
  if (!process) {
    std::fprintf(stderr, "the saver's process cannot be read (%lu)\n", GetLastError());
    return 1;
  }

  std::printf("soak: %d minutes, foreground taken every %d s\n", minutes, loss_every_s);
  const std::vector<std::wstring> linux_processes =
      test_support::HostProcessesOf(sandbox.ScrPath());
  const std::wstring linux_folder = linux_processes.empty() ? L"" : linux_processes.front();
  const bool passed = Soak(saver, window, process, linux_folder, minutes, loss_every_s);
  CloseHandle(process);
  std::printf(passed ? "soak passed\n" : "soak failed\n");
  return passed ? 0 : 1;
}

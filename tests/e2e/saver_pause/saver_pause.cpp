// The pause seen from outside: screen captures and the saver's processor time.
#include "e2e/saver_pause/saver_pause.h"

#include <cstdio>
#include <vector>

#include "e2e/harness/saver_fixtures.h"
#include "support/host_process_win.h"
#include "support/run_clock_win.h"

namespace pause_e2e {
namespace {

// The session messages carry no pointer, so another process may post them.
constexpr WPARAM kLock = 0x7, kUnlock = 0x8;  // WTS_SESSION_LOCK, WTS_SESSION_UNLOCK

// How long a paused saver is watched, and the share of it that its processor time may grow by:
// a paused saver waits for messages and does nothing, a drawing one draws many frames a second.
constexpr DWORD kWatchMs = 3000;
constexpr double kMostPausedShare = 0.01;

// Wine answers GetProcessTimes (and GetThreadTimes) for another process with times that do not
// grow; under Wine the saver is a process of the machine as well, whose times the kernel keeps.
struct ProcessClock {
  HANDLE process;
  // Under Wine, the saver's processes of the machine; elsewhere none.
  std::vector<std::wstring> machine_processes;
  double Seconds() const {
    if (!machine_processes.empty()) {
      double total = 0;
      for (const std::wstring& folder : machine_processes)
        total += test_support::HostProcessCpuSeconds(folder).value_or(0);
      return total;
    }
    return test_support::CpuSeconds(process);
  }
};

// Whether the screen changes within `timeout_ms`, captured every tenth of a second.
bool ScreenChanges(DWORD timeout_ms) {
  const e2e::Screenshot first = e2e::CaptureScreen();
  return e2e::WaitUntil([&] { return first != e2e::CaptureScreen(); }, timeout_ms);
}

}  // namespace

std::string CheckPauseAndResume(const e2e::Sandbox& sandbox, const PauseRun& run) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& what) { faults.push_back(what); };
  saver_e2e::WriteSettings(sandbox, {run.full_screen ? "fullscreen=1" : "fullscreen=0",
                                     "background=0", "fps=1", "delay=9999"});
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  e2e::Announce(saver, run.full_screen ? "/s, full screen" : "/s");
  const HWND window = saver_e2e::WaitForSaverWindow(saver, run.allowance.start_ms);
  if (!window) return "no saver window";
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, saver.Id());
  if (!process) return "the saver's process cannot be read";
  const ProcessClock clock{process, test_support::HostProcessesOf(sandbox.ScrPath())};
  if (clock.machine_processes.size() > 1) fault("more than one process of the machine matched");

  if (!ScreenChanges(run.allowance.settle_ms)) fault("no frames before the pause");
  // What the saver costs drawing, to hold its cost paused against.
  const double drawing_start = clock.Seconds();
  Sleep(kWatchMs);
  const double drawing = clock.Seconds() - drawing_start;

  PostMessageW(window, WM_WTSSESSION_CHANGE, kLock, 0);
  // Answered once the saver has taken the lock in: messages are handled in order.
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, run.allowance.settle_ms, &answer);
  Sleep(500);  // a present already on its way reaches the screen
  const e2e::Screenshot paused = e2e::CaptureScreen();
  const double paused_start = clock.Seconds();
  Sleep(kWatchMs);
  const double paused_cost = clock.Seconds() - paused_start;
  if (paused != e2e::CaptureScreen()) fault("the screen changed while paused");
  std::printf("processor time over %.1f s: drawing %.3f s, paused %.3f s\n", kWatchMs / 1000.0,
              drawing, paused_cost);
  if (paused_cost > kMostPausedShare * kWatchMs / 1000.0 || paused_cost >= drawing)
    fault("processor time grew while paused: " + std::to_string(paused_cost) + " s against " +
          std::to_string(drawing) + " s drawing");

  // Sent, as the system sends it: the saver handles it inside its wait for messages.
  SendMessageTimeoutW(window, WM_WTSSESSION_CHANGE, kUnlock, 0, SMTO_NORMAL,
                      run.allowance.settle_ms, &answer);
  if (!ScreenChanges(run.resume_ms))
    fault("no frame within " + std::to_string(run.resume_ms) + " ms of the pause's end");

  PostMessageW(window, WM_WTSSESSION_CHANGE, kLock, 0);
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, run.allowance.settle_ms, &answer);
  e2e::TypeCharacter(L'q');
  if (!saver.WaitForExit(run.allowance.exit_ms))
    fault("a key while paused did not close the saver");
  CloseHandle(process);

  std::string text;
  for (const std::string& line : faults) text += line + "\n";
  return text;
}

}  // namespace pause_e2e

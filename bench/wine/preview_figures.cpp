// Measured run of the live preview under Wine: start-up, frame timing and the CPU it uses
// while it runs, both as a host starts Velmora.scr and hosted in this process on real GDI.
//   wine-run preview_figures.exe [path of Velmora.scr]   (default: ..\Velmora.scr)
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "preview/gdi_canvas_win.h"
#include "preview/saver_thread_win.h"
#include "support/command_line_option_win.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "support/preview_worker_win.h"
#include "support/run_clock_win.h"

namespace {

using test_support::CounterSeconds;
using test_support::CpuSeconds;

constexpr int kWidth = 152;
constexpr int kHeight = 112;
constexpr DWORD kRunMs = 10000;

// A plain loop, as the preview's own, that a timer ends: no polling adds to the CPU figure.
void RunLoopFor(HWND window, DWORD ms) {
  static bool done;
  done = false;
  SetTimer(window, 1, ms, [](HWND w, UINT, UINT_PTR id, DWORD) {
    KillTimer(w, id);
    done = true;
  });
  MSG message;
  while (!done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PumpFor(double seconds) {
  test_support::PumpFor(static_cast<DWORD>(seconds * 1000));
}

// The preview's host window, standing where the display settings page puts it.
struct Host : test_support::HostWindow {
  Host()
      : test_support::HostWindow(kWidth, kHeight,
                                 {.left = 100, .top = 100, .title = L"Preview host"}) {}
};

std::wstring ScrPath(int argc, wchar_t** argv) {
  if (argc > 1) return test_support::WindowsPath(argv[1]);
  wchar_t module[MAX_PATH];
  GetModuleFileNameW(nullptr, module, MAX_PATH);
  std::wstring path = module;
  path = path.substr(0, path.find_last_of(L"\\/"));
  return path.substr(0, path.find_last_of(L"\\/")) + L"\\Velmora.scr";
}

// Velmora.scr /p as the display settings page starts it.
void MeasureProgram(const std::wstring& scr) {
  Host host_window;
  HWND host = host_window.Handle();
  std::wstring command =
      L"\"" + scr + L"\" /p " + std::to_wstring(static_cast<int>(reinterpret_cast<INT_PTR>(host)));
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const double start = CounterSeconds();
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("program: cannot start %ls (error %lu)\n", scr.c_str(), GetLastError());
    host_window.Destroy();
    return;
  }
  HWND child = nullptr;
  while (CounterSeconds() - start < 15) {
    child = test_support::ShownPreviewChildOf(host);
    if (child) break;
    PumpFor(0.002);
  }
  const double shown = CounterSeconds() - start;
  PumpFor(1.0);  // past start-up
  const double cpu_before = CpuSeconds(process.hProcess);
  const double wall_before = CounterSeconds();
  RunLoopFor(host, kRunMs);
  const double cpu = CpuSeconds(process.hProcess) - cpu_before;
  const double wall = CounterSeconds() - wall_before;
  const double destroy_start = CounterSeconds();
  host_window.Destroy();
  double exit_time = -1;
  while (CounterSeconds() - destroy_start < 5) {
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
      exit_time = CounterSeconds() - destroy_start;
      break;
    }
    PumpFor(0.002);
  }
  if (exit_time < 0) TerminateProcess(process.hProcess, 1);
  std::printf("program: start to child window shown   %8.1f ms%s\n", shown * 1000,
              child ? "" : " (never shown)");
  std::printf("program: CPU over %.1f s of running     %8.1f ms (%.2f %% of one core)\n", wall,
              cpu * 1000, 100 * cpu / wall);
  std::printf("program: host destroyed to exit         %8.1f ms\n", exit_time * 1000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// Passes the drawing on to the window and notes when each frame starts and ends.
class TimingCanvas : public velmora::preview::PreviewCanvas {
 public:
  explicit TimingCanvas(HDC dc) : gdi_(dc) {}
  std::vector<double> frame_starts;
  std::vector<double> frame_ends;

  void FillRect(const velmora::Rect& rect, velmora::Colour colour) override {
    frame_starts.push_back(CounterSeconds());
    lines_ = 0;
    gdi_.FillRect(rect, colour);
  }
  void SetPenColour(velmora::Colour colour) override { gdi_.SetPenColour(colour); }
  void MoveTo(velmora::Point at) override { gdi_.MoveTo(at); }
  void LineTo(velmora::Point to) override {
    gdi_.LineTo(to);
    if (++lines_ == 15) {  // twelve dots and three hands
      GdiFlush();
      frame_ends.push_back(CounterSeconds());
    }
  }

 private:
  velmora::preview::GdiCanvas gdi_;
  int lines_ = 0;
};

// The preview clock's worker hosted here, drawing into a window of this process.
void MeasureHosted() {
  Host host_window;
  HWND host = host_window.Handle();
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                host, nullptr, GetModuleHandleW(nullptr), nullptr);
  HDC dc = GetDC(window);
  TimingCanvas canvas(dc);
  const double cpu_at_start = CpuSeconds(GetCurrentProcess());
  const double start = CounterSeconds();
  test_support::PreviewWorker<> worker(&canvas, velmora::Rect{0, 0, kWidth, kHeight});
  RunLoopFor(host, 1000);
  // Start-up (the screen snapshot above all) is counted apart from the running.
  const double cpu_start_up = CpuSeconds(GetCurrentProcess()) - cpu_at_start;
  const double cpu_before = CpuSeconds(GetCurrentProcess());
  const double wall_before = CounterSeconds();
  RunLoopFor(host, kRunMs);
  const double wall = CounterSeconds() - wall_before;
  const double cpu = CpuSeconds(GetCurrentProcess()) - cpu_before;
  const double span = CounterSeconds() - start;
  if (!worker.Stop()) std::printf("hosted:  the worker did not stop\n");

  const size_t frames = canvas.frame_starts.size();
  double draw_total = 0;
  for (size_t i = 0; i < canvas.frame_ends.size() && i < frames; ++i) {
    draw_total += canvas.frame_ends[i] - canvas.frame_starts[i];
  }
  const double period = frames > 1 ? (canvas.frame_starts.back() - canvas.frame_starts.front()) /
                                         static_cast<double>(frames - 1)
                                   : 0;
  std::printf("hosted:  start to first frame          %8.1f ms\n",
              frames ? (canvas.frame_starts[0] - start) * 1000 : -1.0);
  std::printf("hosted:  CPU of the first second         %8.1f ms\n", cpu_start_up * 1000);
  std::printf("hosted:  frames in %.1f s                %8zu (period %.1f ms)\n", span, frames,
              period * 1000);
  std::printf("hosted:  one frame's drawing           %8.3f ms on average\n",
              frames ? draw_total / static_cast<double>(canvas.frame_ends.size()) * 1000 : 0.0);
  std::printf("hosted:  CPU over %.1f s                %8.1f ms (%.2f %% of one core)\n", wall,
              cpu * 1000, 100 * cpu / wall);
  ReleaseDC(window, dc);
  host_window.Destroy();
}

}  // namespace

// What a thread that only waits for messages costs here, to set the figures against.
void MeasureIdleLoop() {
  Host host_window;
  HWND host = host_window.Handle();
  const double cpu_before = CpuSeconds(GetCurrentProcess());
  const double start = CounterSeconds();
  RunLoopFor(host, kRunMs);
  const double wall = CounterSeconds() - start;
  const double cpu = CpuSeconds(GetCurrentProcess()) - cpu_before;
  std::printf("idle:    CPU over %.1f s of waiting     %8.1f ms (%.2f %% of one core)\n", wall,
              cpu * 1000, 100 * cpu / wall);
  host_window.Destroy();
}

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::wstring scr = ScrPath(argc, argv);
  LocalFree(argv);
  MeasureIdleLoop();
  MeasureHosted();
  MeasureProgram(scr);
  return 0;
}

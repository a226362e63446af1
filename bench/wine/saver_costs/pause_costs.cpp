// The windowed saver paused (its session locked) against drawing, and how soon after the message
// that ends a pause the next frame is presented. The saver runs its own message loop in this
// process; a second thread, which only sleeps and posts the session's messages to it, does the
// timing.
#include "saver_costs/pause_costs.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "saver/saver_form_win.h"
#include "support/run_clock_win.h"
#include "winui/application.h"

namespace saver_costs {
namespace {

struct PauseFigures {
  double drawing_seconds = 0, drawing_cpu = 0;
  long drawing_frames = 0;
  double paused_seconds = 0, paused_cpu = 0;
  long paused_frames = 0;
  std::vector<double> resume_ms;  // message posted to the end of the next present
};

// What the saver's frames tell the timing thread: how many, and when the first one after a
// resume was presented.
std::atomic<long> frames{0};
std::atomic<bool> awaiting_resume{false};
std::atomic<double> resumed_frame_done{0};

void WaitForFrames(long more) {
  const long until = frames + more;
  while (frames < until) Sleep(10);
}

// The timing thread: drawing, then paused, then a series of pauses each ended by a message.
void Measure(HWND form, double seconds, int resumes, PauseFigures& figures) {
  constexpr WPARAM kLock = 0x7, kUnlock = 0x8;  // WTS_SESSION_LOCK, WTS_SESSION_UNLOCK
  WaitForFrames(30);
  double start = test_support::CounterSeconds(), cpu = test_support::CpuSeconds();
  long counted = frames;
  Sleep(static_cast<DWORD>(seconds * 1000));
  figures.drawing_seconds = test_support::CounterSeconds() - start;
  figures.drawing_cpu = test_support::CpuSeconds() - cpu;
  figures.drawing_frames = frames - counted;

  PostMessageW(form, WM_WTSSESSION_CHANGE, kLock, 0);
  Sleep(500);
  start = test_support::CounterSeconds(), cpu = test_support::CpuSeconds();
  counted = frames;
  Sleep(static_cast<DWORD>(seconds * 1000));
  figures.paused_seconds = test_support::CounterSeconds() - start;
  figures.paused_cpu = test_support::CpuSeconds() - cpu;
  figures.paused_frames = frames - counted;

  for (int i = 0; i < resumes; ++i) {
    awaiting_resume = true;
    const double posted = test_support::CounterSeconds();
    PostMessageW(form, WM_WTSSESSION_CHANGE, kUnlock, 0);
    while (awaiting_resume) Sleep(1);
    figures.resume_ms.push_back((resumed_frame_done - posted) * 1000);
    Sleep(300);
    PostMessageW(form, WM_WTSSESSION_CHANGE, kLock, 0);
    Sleep(700);
  }
  PostMessageW(form, WM_CHAR, 'q', 0);
}

}  // namespace

void MeasurePauseChild(double seconds, int resumes) {
  auto& application = velmora::winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  velmora::saver::SaverForm* form = application.CreateForm<velmora::saver::SaverForm>();
  form->PrimaryClock->Display().SetFullScreen(false);
  const auto frame = form->FrameTimer.OnTimer;
  form->FrameTimer.OnTimer = [frame](int lag) {
    frame(lag);
    if (awaiting_resume) {
      resumed_frame_done = test_support::CounterSeconds();
      awaiting_resume = false;
    }
    ++frames;
  };
  PauseFigures figures;
  std::thread timing(Measure, form->Handle(), seconds, resumes, std::ref(figures));
  // The saver draws only in front, as when the system starts it.
  SetForegroundWindow(form->Handle());
  application.Run();
  timing.join();
  application.Shutdown();

  std::vector<double> sorted = figures.resume_ms;
  std::sort(sorted.begin(), sorted.end());
  const double rate = figures.drawing_frames / figures.drawing_seconds;
  std::printf("%-52s %s\n", "Figure", "Measured");
  std::printf("%-52s %.1f frames/s, %.2f %% of a core\n", "windowed saver drawing", rate,
              100 * figures.drawing_cpu / figures.drawing_seconds);
  std::printf("%-52s %ld frames, %.3f %% of a core (%.1f ms CPU in %.1f s)\n",
              "the same paused (session locked)", figures.paused_frames,
              100 * figures.paused_cpu / figures.paused_seconds, figures.paused_cpu * 1000,
              figures.paused_seconds);
  if (!sorted.empty()) {
    std::printf("%-52s median %.1f ms, longest %.1f ms, of %zu (a frame period: %.1f ms)\n",
                "message ending a pause to the next presented frame", sorted[sorted.size() / 2],
                sorted.back(), sorted.size(), rate > 0 ? 1000 / rate : 0);
  }
  std::fflush(stdout);
  ExitProcess(0);
}

}  // namespace saver_costs

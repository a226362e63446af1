// The loop's one wait for frames and loop timers alike.
#include "present/loop_wait_win.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "present/loop_timer_win.h"
#include "present/present_pacing_win.h"
#include "present/refresh_timer_win.h"
#include "winui/application.h"

namespace velmora::present {
namespace {

// Keeps one wait function installed in the application while a frame timer drives or a loop timer
// is registered, and takes it out once neither remains. Each pass gathers the loop timers'
// earliest deadline and hands it to the frame pacing with the frame's callback. Both registering
// functions end in Update, so the installed wait follows the shared state here.
RefreshTimer* driving = nullptr;

std::vector<LoopTimer*>& RunningTimers() {
  static std::vector<LoopTimer*> timers;
  return timers;
}

void TakeDue(Nanoseconds now) {
  // A timer's handler may stop or start timers: each runs only if it still runs.
  const std::vector<LoopTimer*> timers = RunningTimers();
  for (LoopTimer* timer : timers) {
    // Only the pointer is compared until it is found: a timer destroyed by an earlier handler has
    // left the list, so it is never dereferenced.
    if (std::find(RunningTimers().begin(), RunningTimers().end(), timer) == RunningTimers().end())
      continue;
    if (!timer->Take(now) || !timer->OnTimer) continue;
    winui::Application::Instance().Guarded([timer] { timer->OnTimer(); });
  }
}

std::optional<bool> Pass() {
  auto& application = winui::Application::Instance();
  // A local copy, so that inactivity withholds frames without forgetting the driving timer.
  RefreshTimer* frames = driving;
  // Inactive: no frames, and the loop sleeps until a message or a timer's deadline.
  if (frames && frames->ActiveOnly && !application.Active()) frames = nullptr;
  LoopDeadlines deadlines;
  const Nanoseconds now = PacingClock();
  // The minimum over the timers: deadlines at 40 and 25 ms give 25.
  for (LoopTimer* timer : RunningTimers())
    if (const std::optional<Nanoseconds> next = timer->Next(now))
      deadlines.next = deadlines.next ? std::min(*deadlines.next, *next) : *next;
  if (!frames && !deadlines.next) return std::nullopt;
  if (deadlines.next) deadlines.take = TakeDue;
  FramePacing& pacing = FramePacing::Instance();
  if (!frames) return pacing.Pass(nullptr, deadlines);
  return pacing.Pass(
      [frames] {
        if (frames->OnTimer) frames->OnTimer(0);
      },
      deadlines);
}

void Update() {
  const bool needed = driving || !RunningTimers().empty();
  winui::Application::Instance().SetLoopWait(needed ? winui::Application::LoopWait(Pass)
                                                    : winui::Application::LoopWait());
}

}  // namespace

void DriveFrames(RefreshTimer* timer) {
  driving = timer;
  Update();
}

RefreshTimer* DrivingFrameTimer() {
  return driving;
}

void LoopTimerRuns(LoopTimer* timer, bool runs) {
  std::vector<LoopTimer*>& timers = RunningTimers();
  // Erased first because a restarted timer registers again: with A and B listed, restarting A
  // gives B, A, each once.
  std::erase(timers, timer);
  if (runs) timers.push_back(timer);
  Update();
}

size_t RunningLoopTimers() {
  return RunningTimers().size();
}

}  // namespace velmora::present

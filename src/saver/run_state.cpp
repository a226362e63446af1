// The run state's moves, and the timers of each state.
#include "saver/run_state.h"

namespace velmora::saver {
namespace {

bool IsPaused(RunState state) {
  return state == RunState::OpeningPaused || state == RunState::Paused ||
         state == RunState::RetryPaused;
}

// The same state with the pause held, or without it.
RunState WithPause(RunState state, bool paused) {
  switch (state) {
    case RunState::Opening:
    case RunState::OpeningPaused:
      return paused ? RunState::OpeningPaused : RunState::Opening;
    case RunState::Running:
    case RunState::Paused:
      return paused ? RunState::Paused : RunState::Running;
    case RunState::RetryDue:
    case RunState::RetryPaused:
      return paused ? RunState::RetryPaused : RunState::RetryDue;
    case RunState::Closed:
      break;
  }
  return RunState::Closed;
}

}  // namespace

RunState NextRunState(RunState state, RunEvent event) {
  if (state == RunState::Closed) return state;
  const bool paused = IsPaused(state);
  switch (event) {
    case RunEvent::Opened:
      if (state == RunState::Opening || state == RunState::OpeningPaused)
        return WithPause(RunState::Running, paused);
      return state;
    case RunEvent::Failed:
      return WithPause(RunState::RetryDue, paused);
    case RunEvent::DisplaysClosed:
      // With a retry due, the retry still makes them.
      if (state == RunState::Running || state == RunState::Paused)
        return WithPause(RunState::Opening, paused);
      return state;
    case RunEvent::RetryFired:
      return state == RunState::RetryDue ? RunState::Opening : state;
    case RunEvent::PauseStarted:
      return WithPause(state, true);
    case RunEvent::PauseEnded:
      return WithPause(state, false);
    case RunEvent::WindowGone:
      return RunState::Closed;
  }
  return state;
}

RunTimers TimersOf(RunState state) {
  switch (state) {
    case RunState::Opening:
      return {.target = true};
    case RunState::Running:
      return {.frames = true, .target = true};
    case RunState::RetryDue:
      return {.target = true, .retry = true};
    case RunState::OpeningPaused:
    case RunState::Paused:
    case RunState::RetryPaused:
    case RunState::Closed:
      break;
  }
  return {};
}

}  // namespace velmora::saver

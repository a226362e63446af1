// Whether the saver's displays are being made, running, paused or waiting to be made again: one
// state, its moves on the saver's events, and the timers each state runs. The form moves it and
// sets its timers from it; nothing else starts or stops them.
#pragma once

namespace velmora::saver {

enum class RunState {
  // The displays are still to be made: before the form first shows, or while they are made
  // again. The target timer runs, as it does from the form's creation.
  Opening,
  OpeningPaused,  // the same while nobody can see the saver
  Running,        // the displays are open and frames run
  Paused,         // open, but nobody can see the saver: no timer runs
  // A display failed: the retry timer makes them again once it fires.
  RetryDue,
  RetryPaused,  // the retry waits out the pause (making a display may set a display mode)
  Closed,       // the form's window is gone
};

enum class RunEvent {
  Opened,          // every display opened
  Failed,          // a display failed, to open or in a frame
  DisplaysClosed,  // the displays were closed, to be made again unless a retry is due
  RetryFired,      // the retry timer fired with the saver in front: the displays are made again
  PauseStarted,
  PauseEnded,
  WindowGone,
};

// The state after `event` in `state`; an event a state does not expect leaves it as it is.
RunState NextRunState(RunState state, RunEvent event);

struct RunTimers {
  bool frames = false;
  bool target = false;
  bool retry = false;
  friend bool operator==(const RunTimers&, const RunTimers&) = default;
};

// What runs in `state`.
RunTimers TimersOf(RunState state);

// The displays are open, and stay so unless they fail: what the monitors' changes close and
// make again.
inline bool DisplaysOpen(RunState state) {
  return state == RunState::Running || state == RunState::Paused;
}

}  // namespace velmora::saver

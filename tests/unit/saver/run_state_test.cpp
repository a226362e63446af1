// The saver's run state: its moves on every event it meets, walks through them as the saver
// meets them, and what runs in each state.
#include "saver/run_state.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace velmora::saver {
namespace {

using E = RunEvent;
using S = RunState;

const char* Name(S state) {
  switch (state) {
    case S::Opening:
      return "Opening";
    case S::OpeningPaused:
      return "OpeningPaused";
    case S::Running:
      return "Running";
    case S::Paused:
      return "Paused";
    case S::RetryDue:
      return "RetryDue";
    case S::RetryPaused:
      return "RetryPaused";
    case S::Closed:
      return "Closed";
  }
  return "?";
}

TEST(RunState, EachEventMovesEachStateAsTheSaverNeeds) {
  const struct {
    S from;
    E event;
    S to;
  } moves[] = {
      // The displays made, paused or not; opened again after a change of monitors.
      {S::Opening, E::Opened, S::Running},
      {S::OpeningPaused, E::Opened, S::Paused},
      // A pause while the displays are made, then its end before they are.
      {S::Opening, E::PauseStarted, S::OpeningPaused},
      {S::OpeningPaused, E::PauseEnded, S::Opening},
      {S::Running, E::PauseStarted, S::Paused},
      {S::Paused, E::PauseEnded, S::Running},
      // A failure: at the making or in a frame, paused or not, and again while a retry is due.
      {S::Opening, E::Failed, S::RetryDue},
      {S::Running, E::Failed, S::RetryDue},
      {S::OpeningPaused, E::Failed, S::RetryPaused},
      {S::Paused, E::Failed, S::RetryPaused},
      {S::RetryDue, E::Failed, S::RetryDue},
      {S::RetryPaused, E::Failed, S::RetryPaused},
      // A pause during a retry due holds it; its end lets the retry run, not the frames.
      {S::RetryDue, E::PauseStarted, S::RetryPaused},
      {S::RetryPaused, E::PauseEnded, S::RetryDue},
      // The retry makes the displays; one that fires while paused (it cannot) changes nothing.
      {S::RetryDue, E::RetryFired, S::Opening},
      {S::RetryPaused, E::RetryFired, S::RetryPaused},
      {S::Running, E::RetryFired, S::Running},
      // Displays closed to be made again; with a retry due they wait for it all the same.
      {S::Running, E::DisplaysClosed, S::Opening},
      {S::Paused, E::DisplaysClosed, S::OpeningPaused},
      {S::RetryDue, E::DisplaysClosed, S::RetryDue},
      {S::RetryPaused, E::DisplaysClosed, S::RetryPaused},
      {S::Opening, E::DisplaysClosed, S::Opening},
      // Opened is only news while the displays are being made.
      {S::RetryDue, E::Opened, S::RetryDue},
      {S::Running, E::Opened, S::Running},
      // A pause that starts twice, or ends without having started, is still one pause.
      {S::Paused, E::PauseStarted, S::Paused},
      {S::Running, E::PauseEnded, S::Running},
      // Gone is gone, whatever comes after.
      {S::Running, E::WindowGone, S::Closed},
      {S::RetryPaused, E::WindowGone, S::Closed},
      {S::Closed, E::Opened, S::Closed},
      {S::Closed, E::PauseEnded, S::Closed},
      {S::Closed, E::Failed, S::Closed},
  };
  for (const auto& move : moves)
    EXPECT_STREQ(Name(NextRunState(move.from, move.event)), Name(move.to))
        << "from " << Name(move.from) << " on event " << static_cast<int>(move.event);
}

// Walks from the form's creation, each ending where the saver then is.
TEST(RunState, WalksThroughTheSaversEvents) {
  const struct {
    const char* what;
    std::initializer_list<E> events;
    S end;
  } walks[] = {
      {"a start", {E::Opened}, S::Running},
      {"a session that starts locked", {E::PauseStarted, E::Opened, E::PauseEnded}, S::Running},
      {"a failure, its retry, and the display back",
       {E::Opened, E::Failed, E::RetryFired, E::DisplaysClosed, E::Opened},
       S::Running},
      {"a failure shown in a box: closed first, failed after it",
       {E::Opened, E::DisplaysClosed, E::Failed},
       S::RetryDue},
      {"a pause that ends during the box: still no frames",
       {E::Opened, E::DisplaysClosed, E::PauseStarted, E::PauseEnded, E::Failed},
       S::RetryDue},
      {"the pause ending with a retry due",
       {E::Opened, E::Failed, E::PauseStarted, E::PauseEnded},
       S::RetryDue},
      {"monitors changed while paused",
       {E::Opened, E::PauseStarted, E::DisplaysClosed, E::Opened},
       S::Paused},
      {"the displays fail to open while paused, then the pause ends",
       {E::PauseStarted, E::Failed, E::RetryFired, E::PauseEnded, E::RetryFired},
       S::Opening},
  };
  for (const auto& walk : walks) {
    S state = S::Opening;
    for (const E event : walk.events) state = NextRunState(state, event);
    EXPECT_STREQ(Name(state), Name(walk.end)) << walk.what;
  }
}

// Frames only while running; the target timer whenever someone can see the saver; the retry
// only while it is due and someone can see it; nothing once the window is gone.
TEST(RunState, EachStateRunsItsTimers) {
  const struct {
    S state;
    RunTimers timers;
    bool open;
  } states[] = {
      {S::Opening, {.target = true}, false},
      {S::OpeningPaused, {}, false},
      {S::Running, {.frames = true, .target = true}, true},
      {S::Paused, {}, true},
      {S::RetryDue, {.target = true, .retry = true}, false},
      {S::RetryPaused, {}, false},
      {S::Closed, {}, false},
  };
  for (const auto& s : states) {
    const RunTimers timers = TimersOf(s.state);
    EXPECT_EQ(timers.frames, s.timers.frames) << Name(s.state);
    EXPECT_EQ(timers.target, s.timers.target) << Name(s.state);
    EXPECT_EQ(timers.retry, s.timers.retry) << Name(s.state);
    EXPECT_EQ(DisplaysOpen(s.state), s.open) << Name(s.state);
  }
}

}  // namespace
}  // namespace velmora::saver

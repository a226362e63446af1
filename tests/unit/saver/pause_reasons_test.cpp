// The pause rules: the display's state and the session's changes, in any order and repeated,
// against whether the saver draws.
#include "saver/pause_reasons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Feeds sequences of display and session events to a PauseReasons object and checks after each
// event whether the saver is paused. An event carries its kind as well as its number, because the
// two kinds use the same numbers for different things: 1 is the display on, but also a console
// connect. The kind decides which method receives the number. The sequences show three separate
// reasons, display off, session disconnected and session locked, and drawing resumes only when
// none is left.
struct Event {
  enum Kind { Display, Session } kind;
  uint32_t value;
};

constexpr Event Off{Event::Display, 0};
constexpr Event On{Event::Display, 1};
constexpr Event Dimmed{Event::Display, 2};
// The session values are the codes Windows sends with a session change. Console and remote have a
// pair each, yet they act on one shared reason: a remote connect lifts a console disconnect.
constexpr Event ConsoleDisconnect{Event::Session, 2};
constexpr Event ConsoleConnect{Event::Session, 1};
constexpr Event RemoteDisconnect{Event::Session, 4};
constexpr Event RemoteConnect{Event::Session, 3};
constexpr Event Lock{Event::Session, 7};
constexpr Event Unlock{Event::Session, 8};

// One event and whether the saver is paused once it has arrived.
struct Step {
  Event event;
  bool paused;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
};

TEST(PauseReasons, DrawsOnlyWhileNoReasonHolds) {
  // Reasons are held as states, not counted, so two offs need one on. In the case with all three,
  // unlock and on each lift their own reason and the saver stays paused until the remote connect
  // lifts the last one.
  const std::vector<Case> cases = {
      {"display off and on", {{Off, true}, {On, false}}},
      {"dimmed still draws", {{Dimmed, false}, {Off, true}, {Dimmed, false}}},
      {"unknown display values are on",
       {{Off, true},
        {{Event::Display, 3}, false},
        {Off, true},
        {{Event::Display, 0xFFFFFFFFu}, false}}},
      {"repeated off needs one on", {{Off, true}, {Off, true}, {On, false}}},
      {"on without off", {{On, false}, {Dimmed, false}}},
      {"console disconnect", {{ConsoleDisconnect, true}, {ConsoleConnect, false}}},
      {"remote disconnect", {{RemoteDisconnect, true}, {RemoteConnect, false}}},
      // A session left at the console and taken up remotely, and back.
      {"moved between console and remote",
       {{ConsoleDisconnect, true},
        {RemoteConnect, false},
        {RemoteDisconnect, true},
        {ConsoleConnect, false}}},
      {"connect without disconnect", {{ConsoleConnect, false}, {RemoteConnect, false}}},
      {"lock and unlock", {{Lock, true}, {Lock, true}, {Unlock, false}}},
      {"unlock without lock", {{Unlock, false}, {Unlock, false}}},
      {"locked outlasts the display", {{Lock, true}, {Off, true}, {On, true}, {Unlock, false}}},
      {"display outlasts the lock", {{Off, true}, {Lock, true}, {Unlock, true}, {Dimmed, false}}},
      {"all three, lifted in another order",
       {{Lock, true},
        {RemoteDisconnect, true},
        {Off, true},
        {Unlock, true},
        {On, true},
        {RemoteConnect, false}}},
      // A resume of one kind does not lift a pause of another.
      {"contradictory resumes", {{Off, true}, {Unlock, true}, {ConsoleConnect, true}, {On, false}}},
      {"session codes not followed change nothing",
       {{{Event::Session, 5}, false},
        {{Event::Session, 6}, false},
        {Lock, true},
        {{Event::Session, 0}, true},
        {{Event::Session, 9}, true},
        {{Event::Session, 10}, true},
        {Unlock, false}}},
  };
  for (const Case& c : cases) {
    // A new object per case, so no reason left from the case before can hold.
    PauseReasons reasons;
    EXPECT_FALSE(reasons.Paused()) << c.name << ": draws from the start";
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      if (step.event.kind == Event::Display) {
        reasons.DisplayState(step.event.value);
      } else {
        reasons.Session(step.event.value);
      }
      // Checking after every event, not just at the end, catches a pause lifted too early that a
      // later event would hide. Events are counted from 1 in the message.
      EXPECT_EQ(reasons.Paused(), step.paused) << c.name << ", after event " << i + 1;
    }
  }
}

}  // namespace
}  // namespace velmora

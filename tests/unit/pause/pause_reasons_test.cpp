// The pause rules: the session's state at start, the displays' states and the session's changes,
// in any order and repeated, against whether the saver draws.
#include "pause/pause_reasons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::pause {
namespace {

struct Event {
  enum Kind { SessionDisplay, ConsoleDisplay, MonitorPower, Session } kind;
  uint32_t value;
};

// The session's own display.
constexpr Event Off{Event::SessionDisplay, 0};
constexpr Event On{Event::SessionDisplay, 1};
constexpr Event Dimmed{Event::SessionDisplay, 2};
// The console's.
constexpr Event ConsoleOff{Event::ConsoleDisplay, 0};
constexpr Event ConsoleOn{Event::ConsoleDisplay, 1};
constexpr Event MonitorsOff{Event::MonitorPower, 0};
constexpr Event MonitorsOn{Event::MonitorPower, 1};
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
  SessionStart start;
  std::vector<Step> steps;
};

constexpr SessionStart kAtConsole{};
constexpr SessionStart kRemote{.at_console = false};
constexpr SessionStart kLocked{.locked = true};
constexpr SessionStart kDisconnected{.disconnected = true};

void Apply(PauseReasons& reasons, const Event& event) {
  switch (event.kind) {
    case Event::SessionDisplay:
      reasons.DisplayState(DisplaySetting::SessionDisplay, event.value);
      break;
    case Event::ConsoleDisplay:
      reasons.DisplayState(DisplaySetting::ConsoleDisplay, event.value);
      break;
    case Event::MonitorPower:
      reasons.DisplayState(DisplaySetting::MonitorPower, event.value);
      break;
    case Event::Session:
      reasons.Session(event.value);
      break;
  }
}

TEST(PauseReasons, DrawsOnlyWhileNoReasonHolds) {
  const std::vector<Case> cases = {
      {"display off and on", kAtConsole, {{Off, true}, {On, false}}},
      {"dimmed still draws", kAtConsole, {{Dimmed, false}, {Off, true}, {Dimmed, false}}},
      {"unknown display values are on",
       kAtConsole,
       {{Off, true},
        {{Event::SessionDisplay, 3}, false},
        {ConsoleOff, true},
        {{Event::ConsoleDisplay, 0xFFFFFFFFu}, false}}},
      {"repeated off needs one on", kAtConsole, {{Off, true}, {Off, true}, {On, false}}},
      {"on without off", kAtConsole, {{On, false}, {Dimmed, false}, {MonitorsOn, false}}},
      {"console disconnect", kAtConsole, {{ConsoleDisconnect, true}, {ConsoleConnect, false}}},
      {"remote disconnect", kRemote, {{RemoteDisconnect, true}, {RemoteConnect, false}}},
      // A session left at the console and taken up remotely, and back.
      {"moved between console and remote",
       kAtConsole,
       {{ConsoleDisconnect, true},
        {RemoteConnect, false},
        {RemoteDisconnect, true},
        {ConsoleConnect, false}}},
      {"connect without disconnect", kAtConsole, {{ConsoleConnect, false}, {RemoteConnect, false}}},
      {"lock and unlock", kAtConsole, {{Lock, true}, {Lock, true}, {Unlock, false}}},
      {"unlock without lock", kAtConsole, {{Unlock, false}, {Unlock, false}}},
      {"locked outlasts the display",
       kAtConsole,
       {{Lock, true}, {Off, true}, {On, true}, {Unlock, false}}},
      {"display outlasts the lock",
       kAtConsole,
       {{Off, true}, {Lock, true}, {Unlock, true}, {Dimmed, false}}},
      {"all three, lifted in another order",
       kAtConsole,
       {{Lock, true},
        {RemoteDisconnect, true},
        {Off, true},
        {Unlock, true},
        {On, true},
        {RemoteConnect, false}}},
      // A resume of one kind does not lift a pause of another.
      {"contradictory resumes",
       kAtConsole,
       {{Off, true}, {Unlock, true}, {ConsoleConnect, true}, {On, false}}},
      {"session codes not followed change nothing",
       kAtConsole,
       {{{Event::Session, 5}, false},
        {{Event::Session, 6}, false},
        {Lock, true},
        {{Event::Session, 0}, true},
        {{Event::Session, 9}, true},
        {{Event::Session, 10}, true},
        {Unlock, false}}},
      // At the console, the console's display is the session's.
      {"the console's display at the console",
       kAtConsole,
       {{ConsoleOff, true}, {ConsoleOn, false}, {MonitorsOff, true}, {MonitorsOn, false}}},
      // Remotely, the console's monitor going to sleep is somebody else's business.
      {"the console's display in a remote session",
       kRemote,
       {{ConsoleOff, false}, {MonitorsOff, false}, {Off, true}, {ConsoleOn, true}, {On, false}}},
      {"taken up remotely, the console's pause ends and no longer counts",
       kAtConsole,
       {{MonitorsOff, true},
        {RemoteConnect, false},
        {MonitorsOff, false},
        {ConsoleConnect, false},
        {MonitorsOff, true},
        {MonitorsOn, false}}},
      {"the session's own display goes with it",
       kAtConsole,
       {{Off, true}, {RemoteConnect, true}, {On, false}}},
      {"starts locked", kLocked, {{Unlock, false}, {Lock, true}}},
      {"starts disconnected", kDisconnected, {{Off, true}, {RemoteConnect, true}, {On, false}}},
      {"starts locked, unlocked without a lock first", kLocked, {{On, true}, {Unlock, false}}},
  };
  for (const Case& c : cases) {
    PauseReasons reasons;
    EXPECT_FALSE(reasons.Paused()) << c.name << ": draws before the start is known";
    reasons.Start(c.start);
    EXPECT_EQ(reasons.Paused(), c.start.locked || c.start.disconnected) << c.name << ", at start";
    for (size_t i = 0; i < c.steps.size(); ++i) {
      Apply(reasons, c.steps[i].event);
      EXPECT_EQ(reasons.Paused(), c.steps[i].paused) << c.name << ", after event " << i + 1;
    }
  }
}

// The start is read after the display's registration, whose first report may come before it:
// a remote start drops what the console's display said, and keeps the session's own.
TEST(PauseReasons, AStartReadAfterTheFirstReportsKeepsOnlyWhatIsTheSessions) {
  PauseReasons console_report;
  console_report.DisplayState(DisplaySetting::MonitorPower, 0);
  console_report.Start(kRemote);
  EXPECT_FALSE(console_report.Paused());

  PauseReasons session_report;
  session_report.DisplayState(DisplaySetting::SessionDisplay, 0);
  session_report.Start(kRemote);
  EXPECT_TRUE(session_report.Paused());
}

}  // namespace
}  // namespace velmora::pause

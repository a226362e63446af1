// The session's state at start from the system's numbers: connected, locked (with Windows 7's
// lock flags the other way round), at the console or remote; what the system cannot tell draws.
#include "pause/session_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::pause {
namespace {

// These sit on both sides of the lock flag's reversal: 6.1 alone reads it reversed, so a rule
// stretched to 6.2 would fail the Windows 8 row.
constexpr WindowsVersion kVista{6, 0}, kWindows7{6, 1}, kWindows8{6, 2}, kWindows10{10, 0};
// Only 4 makes a session disconnected here; 1 and 5 must come out like 0.
constexpr uint32_t kActive = 0, kConnected = 1, kDisconnected = 4, kIdle = 5;
// Signed, since the unknown flag is negative; reversing for Windows 7 must swap 0 and 1 only and
// leave -1 unlocked.
constexpr int32_t kLockFlag = 0, kUnlockFlag = 1, kUnknownFlag = -1;
// The system's answer when no session is attached to the console; it differs from the session's
// own number, so the session counts as remote.
constexpr uint32_t kNoConsoleSession = 0xFFFFFFFFu;

// The numbers are positional: connection state, lock flag, the session's own number, the console's
// number, the remote metric.
struct Case {
  std::string name;
  WindowsVersion version;
  SessionNumbers numbers;
  SessionStart expected;
};

TEST(SessionStart, ReadsTheSessionAsTheSystemTellsIt) {
  // At the console takes equal session numbers and a false metric: 1, 1, true is remote, and so is
  // 2, 1, false. Expected values name only what differs from a connected, unlocked session at the
  // console.
  const std::vector<Case> cases = {
      {"nothing told", kWindows10, {}, {}},
      {"active and unlocked", kWindows10, {kActive, kUnlockFlag, 1, 1, false}, {}},
      {"locked", kWindows10, {kActive, kLockFlag, 1, 1, false}, {.locked = true}},
      {"locked, Windows 8", kWindows8, {kActive, kLockFlag, 1, 1, false}, {.locked = true}},
      // Windows 7 and Server 2008 R2 report the lock flags the other way round.
      {"Windows 7, the flag that means unlocked elsewhere",
       kWindows7,
       {kActive, kUnlockFlag, 1, 1, false},
       {.locked = true}},
      {"Windows 7, the flag that means locked elsewhere",
       kWindows7,
       {kActive, kLockFlag, 1, 1, false},
       {}},
      {"lock state unknown", kWindows10, {kActive, kUnknownFlag, 1, 1, false}, {}},
      {"Windows 7, lock state unknown", kWindows7, {kActive, kUnknownFlag, 1, 1, false}, {}},
      {"another flag value", kWindows10, {kActive, 2, 1, 1, false}, {}},
      // Vista tells the connection only.
      {"Vista, disconnected",
       kVista,
       {kDisconnected, std::nullopt, 1, 1, false},
       {.disconnected = true}},
      {"Vista, active", kVista, {kActive, std::nullopt, 1, 1, false}, {}},
      {"disconnected and locked",
       kWindows10,
       {kDisconnected, kLockFlag, 2, 1, false},
       {.disconnected = true, .locked = true, .at_console = false}},
      {"connected, not yet active", kWindows10, {kConnected, kUnlockFlag, 1, 1, false}, {}},
      {"another connection state", kWindows10, {kIdle, kUnlockFlag, 1, 1, false}, {}},
      {"remote, by the system metric",
       kWindows10,
       {kActive, kUnlockFlag, 1, 1, true},
       {.at_console = false}},
      {"another session has the console",
       kWindows10,
       {kActive, kUnlockFlag, 2, 1, false},
       {.at_console = false}},
      {"no session has the console",
       kWindows7,
       {kActive, kLockFlag, 1, kNoConsoleSession, false},
       {.at_console = false}},
  };
  // Whole states are compared, so a row also fails when a field it does not name changes.
  for (const Case& c : cases)
    EXPECT_EQ(ReadSessionStart(c.version, c.numbers), c.expected) << c.name;
}

}  // namespace
}  // namespace velmora::pause

// The shipped 32-bit preview under 32-bit Wine, as the display settings page starts it: the
// child window over the host's window, a second copy that leaves at once while it runs, and
// the end that follows the host window's.
#include <gtest/gtest.h>

#include "e2e/harness/harness.h"
#include "e2e/harness/preview_fixtures.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "e2e_win32/win32_run.h"

namespace {

using test_support::PumpUntil;
using win32_e2e::kExitMs;
using win32_e2e::kStartMs;

TEST(PreviewWin32, ChildOverTheHostASecondCopyLeavesAndTheEndFollowsTheHost) {
  e2e::Sandbox sandbox;
  preview_e2e::HostedPreview hosted(sandbox);
  const e2e::Process& preview = hosted.process;
  e2e::Announce(preview, "/p");
  const HWND child = preview_e2e::WaitForChild(hosted.host.Handle(), kStartMs);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(e2e::ClassNameOf(child), L"Zarvic2ScreenSaverPreview");
  preview_e2e::ExpectChildOver(child, hosted.host.Handle(), 152, 112);

  // The instance guard: the saver started now leaves as soon as it has started, showing nothing.
  {
    e2e::Process second(sandbox.ScrPath(), L"/s");
    e2e::Announce(second, "/s, second copy");
    bool showed_window = false;
    EXPECT_TRUE(PumpUntil(
        [&] {
          showed_window = showed_window || !second.Windows().empty();
          return !second.Running();
        },
        kStartMs));
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_FALSE(showed_window);
  }
  preview_e2e::ExpectRunsUntilTheHostGoes(preview, hosted.host, 0, kExitMs);
}

}  // namespace

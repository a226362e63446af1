// The shipped 32-bit preview under 32-bit Wine, as the display settings page starts it: the
// child window over the host's window, a second copy that leaves at once while it runs, and
// the end that follows the host window's.
#include <gtest/gtest.h>

#include "e2e/harness/harness.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "e2e_win32/win32_run.h"

namespace {

using HostWindow = test_support::PreviewHostWindow;
using test_support::PumpUntil;
using win32_e2e::kExitMs;
using win32_e2e::kStartMs;

TEST(PreviewWin32, ChildOverTheHostASecondCopyLeavesAndTheEndFollowsTheHost) {
  e2e::Sandbox sandbox;
  HostWindow host(152, 112);
  e2e::Process preview(sandbox.ScrPath(), L"/p " + host.Decimal());
  win32_e2e::Announce(preview, "/p");
  HWND child = nullptr;
  PumpUntil(
      [&] {
        child = FindWindowExA(host.Handle(), nullptr, "Zarvic2ScreenSaverPreview", nullptr);
        return child && (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE);
      },
      kStartMs);
  ASSERT_NE(child, nullptr);

  EXPECT_EQ(e2e::ClassNameOf(child), L"Zarvic2ScreenSaverPreview");
  char caption[64] = {};
  GetWindowTextA(child, caption, sizeof caption);
  EXPECT_STREQ(caption, "Tolvane");
  const LONG_PTR wanted = WS_CHILD | WS_VISIBLE | WS_DISABLED;
  EXPECT_EQ(GetWindowLongPtrA(child, GWL_STYLE) & wanted, wanted);
  EXPECT_EQ(GetParent(child), host.Handle());
  RECT child_area = {}, host_area = {};
  GetWindowRect(child, &child_area);
  GetWindowRect(host.Handle(), &host_area);
  EXPECT_EQ(child_area.left, host_area.left);
  EXPECT_EQ(child_area.top, host_area.top);
  EXPECT_EQ(child_area.right - child_area.left, 152);
  EXPECT_EQ(child_area.bottom - child_area.top, 112);

  // The instance guard: the saver started now leaves as soon as it has started, showing nothing.
  {
    e2e::Process second(sandbox.ScrPath(), L"/s");
    win32_e2e::Announce(second, "/s, second copy");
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
  ASSERT_TRUE(preview.Running());

  host.Destroy();
  EXPECT_TRUE(PumpUntil([&] { return !preview.Running(); }, kExitMs));
  EXPECT_EQ(preview.ExitCode(), 0u);
}

}  // namespace

// The preview's child window as a host sees it: finding it, waiting for it, and what it must be.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/harness/harness.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace preview_e2e {

using test_support::PreviewChildOf;

// Velmora.scr started as the display settings page starts it: /p and the handle of `host`, the
// test's own grey window of the usual preview size (or another), whose messages the test's thread
// serves while it waits. The handle is written in decimal, as the page writes it, or in `form`.
// Only one copy may run at a time, so the program is seen out as this goes.
struct HostedPreview {
  using HandleForm = std::wstring (test_support::HostWindow::*)() const;
  HostedPreview(const e2e::Sandbox& sandbox, int width = 152, int height = 112,
                HandleForm form = &test_support::HostWindow::Decimal)
      : host(width, height), process(sandbox.ScrPath(), L"/p " + (host.*form)()) {}
  ~HostedPreview() { process.Kill(); }
  HostedPreview(const HostedPreview&) = delete;
  HostedPreview& operator=(const HostedPreview&) = delete;

  test_support::PreviewHostWindow host;
  e2e::Process process;
};

// The child once it is shown; null when it is not shown within `timeout_ms`.
inline HWND WaitForChild(HWND host, DWORD timeout_ms) {
  HWND child = nullptr;
  test_support::PumpUntil(
      [&] { return (child = test_support::ShownPreviewChildOf(host)) != nullptr; }, timeout_ms);
  return child;
}

// The child's caption and style, and that it lies over the whole of its host of width x height.
inline void ExpectChildOver(HWND child, HWND host, int width, int height) {
  char caption[64] = {};
  GetWindowTextA(child, caption, sizeof caption);
  EXPECT_STREQ(caption, "Tolvane");
  const LONG_PTR wanted = WS_CHILD | WS_VISIBLE | WS_DISABLED;
  EXPECT_EQ(GetWindowLongPtrA(child, GWL_STYLE) & wanted, wanted);
  EXPECT_EQ(GetParent(child), host);
  RECT child_area = {}, host_area = {};
  GetWindowRect(child, &child_area);
  GetWindowRect(host, &host_area);
  EXPECT_EQ(child_area.left, host_area.left);
  EXPECT_EQ(child_area.top, host_area.top);
  EXPECT_EQ(child_area.right - child_area.left, width);
  EXPECT_EQ(child_area.bottom - child_area.top, height);
}

// The preview running `run_ms` more on `host` (its worker mid-pause, or waiting for a draw, at the
// end), then the host destroyed, as the display settings page closes: the preview ran all along,
// showed no window of its own, and ends with its host within `exit_ms`, quietly.
inline void ExpectRunsUntilTheHostGoes(const e2e::Process& preview, test_support::HostWindow& host,
                                       DWORD run_ms, DWORD exit_ms = 1000) {
  test_support::PumpFor(run_ms);
  ASSERT_TRUE(preview.Running());
  EXPECT_TRUE(preview.Windows().empty()) << "the preview showed a window of its own";
  host.Destroy();
  EXPECT_TRUE(test_support::PumpUntil([&] { return !preview.Running(); }, exit_ms));
  EXPECT_EQ(preview.ExitCode(), 0u);
}

}  // namespace preview_e2e

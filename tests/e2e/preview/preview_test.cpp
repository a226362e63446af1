// Velmora.scr started as the display settings page starts it: /p and the handle of a preview
// window that the test owns. Under Wine what the preview draws into another process's window
// does not reach the screen, so the clock's pixels are checked in-process by the Windows
// tests; here it is the contract between host and preview: the child window and the ending.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/harness/harness.h"
#include "e2e/harness/preview_fixtures.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace {

using test_support::PumpUntil;

using HostWindow = test_support::HostWindow;
using preview_e2e::HostedPreview;

// Process start-up under Wine takes a good part of a second by itself.
constexpr DWORD kStartMs = 10000;

HWND WaitForChild(const HostedPreview& preview) {
  return preview_e2e::WaitForChild(preview.host.Handle(), kStartMs);
}

// Only one copy may run at a time, so each preview is seen out before the next test.
void EnsureEnded(e2e::Process& preview) {
  if (preview.Running()) preview.Kill();
  preview.WaitForExit(5000);
}

TEST(Preview, ChildCoversTheHostWindowAndGoesWithIt) {
  e2e::Sandbox sandbox;
  // The host writes the handle in decimal; the hexadecimal form is read the same way.
  const struct {
    const char* name;
    std::wstring (HostWindow::*format)() const;
  } forms[] = {{"decimal", &HostWindow::Decimal}, {"hexadecimal", &HostWindow::Hexadecimal}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    HostedPreview preview(sandbox, 152, 112, form.format);
    HWND child = WaitForChild(preview);
    ASSERT_NE(child, nullptr);

    preview_e2e::ExpectChildOver(child, preview.host.Handle(), 152, 112);
    preview_e2e::ExpectRunsUntilTheHostGoes(preview.process, preview.host, 1200);
  }
}

TEST(Preview, ClosingTheChildEndsTheProgram) {
  e2e::Sandbox sandbox;
  HostedPreview preview(sandbox);
  HWND child = WaitForChild(preview);
  ASSERT_NE(child, nullptr);
  PostMessageW(child, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !preview.process.Running(); }, 1000));
  EXPECT_EQ(preview.process.ExitCode(), 0u);
  EXPECT_TRUE(IsWindow(preview.host.Handle()));
}

TEST(Preview, HandleThatNamesNoWindowEndsAtOnce) {
  e2e::Sandbox sandbox;
  std::wstring gone;
  {
    test_support::PreviewHostWindow destroyed(152, 112);
    gone = destroyed.Decimal();
  }
  const std::wstring arguments[] = {L"/p 0", L"/p 12ab", L"/p", L"/p \"\"", L"/p " + gone};
  for (const std::wstring& argument : arguments) {
    SCOPED_TRACE(std::string(argument.begin(), argument.end()));
    e2e::Process preview(sandbox.ScrPath(), argument);
    // "At once" is as quick as the program starts; no window of the preview ever appears.
    EXPECT_TRUE(PumpUntil([&] { return !preview.Running(); }, 5000));
    EXPECT_EQ(preview.ExitCode(), 0u);
    EXPECT_TRUE(e2e::FindWindowsOfClass(L"Zarvic2ScreenSaverPreview").empty());
    EnsureEnded(preview);
  }
}

// A host window far larger than any bitmap: the screen snapshot that the preview's worker takes
// at its start cannot be made. The preview runs on all the same, shows nothing of its own, and
// ends with its host as usual.
TEST(Preview, HostLargerThanAnyBitmapRunsAndEndsWithIt) {
  e2e::Sandbox sandbox;
  HostedPreview preview(sandbox, 40000, 40000);
  HWND child = WaitForChild(preview);
  ASSERT_NE(child, nullptr);
  RECT child_rect = {};
  GetWindowRect(child, &child_rect);
  EXPECT_EQ(child_rect.right - child_rect.left, 40000);
  // Long enough for several draws.
  preview_e2e::ExpectRunsUntilTheHostGoes(preview.process, preview.host, 1500);
}

// The host is a window of another program, which ends without closing its windows: they go
// with its process, and the preview's child with them. The preview ends too, quietly.
TEST(Preview, HostOfAnotherProcessThatDiesEndsThePreview) {
  e2e::Sandbox sandbox;
  wchar_t windows_folder[MAX_PATH] = {};
  GetWindowsDirectoryW(windows_folder, MAX_PATH);
  e2e::Process other(std::wstring(windows_folder) + L"\\notepad.exe", L"");
  HWND host = other.WaitForAnyWindow(kStartMs);
  ASSERT_NE(host, nullptr);
  e2e::Process preview(
      sandbox.ScrPath(),
      L"/p " + std::to_wstring(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(host))));
  HWND child = nullptr;
  ASSERT_TRUE(
      PumpUntil([&] { return (child = preview_e2e::PreviewChildOf(host)) != nullptr; }, kStartMs));
  PumpUntil([] { return false; }, 1200);
  ASSERT_TRUE(preview.Running());
  other.Kill();
  ASSERT_TRUE(other.WaitForExit(5000));
  EXPECT_TRUE(PumpUntil([&] { return !preview.Running(); }, 3000));
  EXPECT_EQ(preview.ExitCode(), 0u);
  EXPECT_TRUE(preview.Windows().empty());
  EnsureEnded(preview);
}

}  // namespace

// The instance guard holds in preview mode too: the saver or the setup dialog started while a
// preview runs leaves at once, showing nothing, and the preview goes on.
TEST(Preview, SecondCopyLeavesWhileThePreviewRuns) {
  e2e::Sandbox sandbox;
  HostedPreview preview(sandbox);
  ASSERT_NE(WaitForChild(preview), nullptr);
  for (const wchar_t* switches : {L"/s", L"/c"}) {
    SCOPED_TRACE(testing::Message() << "second copy with " << std::string(switches, switches + 2));
    e2e::Process second(sandbox.ScrPath(), switches);
    EXPECT_TRUE(PumpUntil([&] { return !second.Running(); }, kStartMs));
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_TRUE(second.Windows().empty());
  }
  preview_e2e::ExpectRunsUntilTheHostGoes(preview.process, preview.host, 0);
}

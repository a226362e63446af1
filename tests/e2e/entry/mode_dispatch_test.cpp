// Starting Velmora.scr with the host's switches, and odd command lines, and seeing which mode
// runs: the saver's full-screen form, the setup dialog, or nothing at all.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness/harness.h"

namespace {

// No case expects RunningWithoutWindow: it sets a program that hangs unseen apart from one that
// ended, and so always fails the comparison.
enum class Seen { Saver, Setup, Nothing, RunningWithoutWindow };

const char* NameOf(Seen seen) {
  switch (seen) {
    case Seen::Saver:
      return "saver";
    case Seen::Setup:
      return "setup";
    case Seen::Nothing:
      return "nothing";
    case Seen::RunningWithoutWindow:
      return "running without a window";
  }
  return "?";
}

// Both class and title must match, while the setup window is known by its title alone.
bool IsSaverWindow(HWND window) {
  return e2e::ClassNameOf(window) == L"VelmoraForm" && e2e::TextOf(window) == L"Velmora";
}

bool IsSetupWindow(HWND window) {
  return e2e::TextOf(window) == L"Velmora - Setup";
}

// Runs the program until it shows the saver or the setup window, or ends; closes what it shows.
Seen Observe(const std::wstring& program, const std::wstring& arguments, DWORD* exit_code) {
  e2e::Process process(program, arguments);
  HWND shown = nullptr;
  e2e::WaitUntil(
      [&] {
        for (HWND window : process.Windows()) {
          if (IsSaverWindow(window) || IsSetupWindow(window)) shown = window;
        }
        // The program's end also stops the wait, so the cases that show nothing do not cost the
        // full 15 seconds.
        return shown != nullptr || !process.Running();
      },
      15000);
  if (!shown) {
    // Returns early for a program that has ended; one still running gets five more seconds before
    // it counts as running without a window.
    process.WaitForExit(5000);
    *exit_code = process.ExitCode();
    return process.Running() ? Seen::RunningWithoutWindow : Seen::Nothing;
  }
  const Seen seen = IsSaverWindow(shown) ? Seen::Saver : Seen::Setup;
  if (seen == Seen::Saver) {
    // The saver covers the screen without a frame.
    RECT rect = {};
    GetWindowRect(shown, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    // WS_CAPTION includes the WS_BORDER bit, so zero rules out a thin border as well as a title
    // bar.
    EXPECT_EQ(GetWindowLongW(shown, GWL_STYLE) & WS_CAPTION, 0);
    // The setup dialog is created in this mode too, but never shown.
    Sleep(500);
    for (HWND window : process.Windows()) EXPECT_FALSE(IsSetupWindow(window));
  }
  // Posted rather than sent, so the test does not block inside the program's handling of the
  // message; the wait below has its own limit.
  PostMessageW(shown, WM_CLOSE, 0, 0);
  EXPECT_TRUE(process.WaitForExit(10000)) << "closing its window ends the program";
  *exit_code = process.ExitCode();
  return seen;
}

struct SwitchCase {
  std::wstring arguments;
  Seen mode;
};

TEST(ModeDispatch, EachSwitchRunsItsMode) {
  // The mode depends on the whole first argument, with its quotes taken off. An unclosed quote
  // runs to the end of the line: "/s after one quote is still /s, but with a trailing blank the
  // argument becomes slash, s, blank, which matches no mode. A bare s without a slash opens the
  // setup, and so does an empty line.
  const SwitchCase cases[] = {
      {L"/s", Seen::Saver},
      {L"-S", Seen::Saver},
      {L"\"/s\"", Seen::Saver},
      {L"\"/s", Seen::Saver},
      {L"", Seen::Setup},
      {L"s", Seen::Setup},
      {L"/c", Seen::Setup},
      {L"/C:1234", Seen::Setup},
      {L"/c 1234", Seen::Setup},
      {L"/config", Seen::Setup},
      {L"/p", Seen::Nothing},
      {L"/p 0", Seen::Nothing},
      {L"/p 12345678", Seen::Nothing},
      {L"/p:1234", Seen::Nothing},
      {L"/a", Seen::Nothing},
      {L"/a 1234", Seen::Nothing},
      {L"//s", Seen::Nothing},
      {L"/sx", Seen::Nothing},
      {L"/s:1", Seen::Nothing},
      {L"\"/s ", Seen::Nothing},
  };
  e2e::Sandbox sandbox;
  // Observe waits for each program to end before the next starts. A copy still running would make
  // the next one end at once, which would look like Nothing.
  for (const SwitchCase& c : cases) {
    // STILL_ACTIVE is 259, so a code that was never filled in cannot pass for the expected 0.
    DWORD exit_code = STILL_ACTIVE;
    const Seen seen = Observe(sandbox.ScrPath(), c.arguments, &exit_code);
    // Copies character by character, which is enough because the switches are plain ASCII.
    const std::string shown_arguments(c.arguments.begin(), c.arguments.end());
    // One side is a std::string, so the texts are compared and not the pointers.
    EXPECT_EQ(NameOf(seen), std::string(NameOf(c.mode))) << "switch " << shown_arguments;
    EXPECT_EQ(exit_code, 0u) << "switch " << shown_arguments;
  }
}

TEST(ModeDispatch, QuotedProgramPathWithBlanks) {
  e2e::Sandbox sandbox;
  sandbox.MakeFolder(L"folder with blanks");
  // The copy lies one folder deeper, so its whole path has blanks that must not be taken for the
  // start of the arguments.
  const std::wstring program = sandbox.PathOf(L"folder with blanks\\Velmora.scr");
  ASSERT_TRUE(CopyFileW(sandbox.ScrPath().c_str(), program.c_str(), FALSE));
  DWORD exit_code = STILL_ACTIVE;
  EXPECT_STREQ(NameOf(Observe(program, L"/s", &exit_code)), "saver");
  EXPECT_STREQ(NameOf(Observe(program, L"/a", &exit_code)), "nothing");
}

TEST(ModeDispatch, OversizedAndUnbalancedCommandLinesEndCleanly) {
  // The system takes command lines of up to 32,767 characters.
  const std::wstring filler(32000, L'x');
  // Fillers of 32,000 characters leave some 760 for the program's path and the rest of the line.
  // The 32,000 quotes form 16,000 empty pairs.
  const SwitchCase cases[] = {
      {L"/" + filler, Seen::Nothing},
      {L"\"/" + filler, Seen::Nothing},
      {L"/c" + filler, Seen::Setup},
      // Empty quoted pairs before an argument do not count: /s is still argument 1.
      {std::wstring(32000, L'"') + L" /s", Seen::Saver},
      {L"/s \"" + filler, Seen::Saver},
      {L"\"\"\"", Seen::Setup},
  };
  e2e::Sandbox sandbox;
  for (const SwitchCase& c : cases) {
    DWORD exit_code = STILL_ACTIVE;
    const Seen seen = Observe(sandbox.ScrPath(), c.arguments, &exit_code);
    // Only the length is printed, as the line itself would flood the log.
    EXPECT_STREQ(NameOf(seen), NameOf(c.mode)) << "line of " << c.arguments.size();
    EXPECT_EQ(exit_code, 0u) << "line of " << c.arguments.size();
  }
}

TEST(ModeDispatch, ASecondCopyEndsAtOnceWhileTheFirstRuns) {
  e2e::Sandbox sandbox;
  // The last pair mixes the modes: a running setup also keeps the saver from starting.
  for (const auto& [first_switch, second_switch] :
       {std::pair{L"/s", L"/s"}, std::pair{L"/c", L"/c"}, std::pair{L"/c", L"/s"}}) {
    e2e::Process first(sandbox.ScrPath(), first_switch);
    HWND window =
        first.WaitForWindow([](HWND w) { return IsSaverWindow(w) || IsSetupWindow(w); }, 15000);
    // The second copy starts only once the first shows its window, so there is no race over which
    // of them came first.
    ASSERT_NE(window, nullptr);

    e2e::Process second(sandbox.ScrPath(), second_switch);
    bool showed_window = false;
    e2e::WaitUntil(
        [&] {
          // Stays true once set, so a window that shows briefly and is gone by the next poll still
          // counts.
          showed_window = showed_window || !second.Windows().empty();
          return !second.Running();
        },
        10000);
    EXPECT_FALSE(second.Running()) << "the second copy still runs";
    EXPECT_FALSE(showed_window) << "the second copy showed a window";
    EXPECT_EQ(second.ExitCode(), 0u);

    // The first copy must be gone before the next pair starts, or that pair's first program would
    // itself be a second copy.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForExit(10000));
  }
}

}  // namespace

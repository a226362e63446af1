// The saver on a desk of three monitors (environment.txt): the primary at the origin, one to its
// left and lower down, a smaller one to its right. The form's clock takes the primary; the other
// two get a clock each in a window of their own, or with all_monitors=0 (and full screen) black
// covers; input on either counts as input on the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "e2e/saver_monitors/saver_monitors.h"
#include "support/message_pump_win.h"

namespace {

using monitors_e2e::AllBlack;
using monitors_e2e::kLeft;
using monitors_e2e::kPrimary;
using monitors_e2e::kRight;
using monitors_e2e::MoveOnDesktopFromRest;
using monitors_e2e::ShowsAClock;
using monitors_e2e::WaitForWindows;

using SaverMonitors = monitors_e2e::MonitorsDesk;

TEST_F(SaverMonitors, ClockOnThePrimaryAndBlackCoversOverTheOthers) {
  monitors_e2e::CheckClockAndBlackCovers({});
}

TEST_F(SaverMonitors, AClockOnEveryMonitor) {
  monitors_e2e::CheckAClockOnEveryMonitor({});
}

struct Input {
  std::string name;
  POINT rest;  // where the pointer lies when the saver starts
  void (*give)(POINT rest);
};

// Each input on the covers, and on the other monitors' clocks.
void CheckInputs(const std::vector<Input>& inputs, bool closes) {
  for (const bool all_monitors : {false, true}) {
    for (const Input& input : inputs) {
      SCOPED_TRACE(input.name + (all_monitors ? ", a clock on every monitor" : ", covers"));
      {
        const monitors_e2e::DeskSaver saver(
            {"background=0", all_monitors ? "all_monitors=1" : "all_monitors=0"}, input.rest);
        ASSERT_EQ(WaitForWindows(saver.process).covers.size(), 2u);
        // The input comes once the saver shows on every monitor: a start still opening its
        // displays holds its messages, and pointer moves that wait meanwhile are joined into one,
        // which small steps would add up in.
        ASSERT_TRUE(e2e::WaitUntil(
            [&] {
              return ShowsAClock(kPrimary) &&
                     (all_monitors ? ShowsAClock(kLeft) && ShowsAClock(kRight)
                                   : AllBlack(kLeft) && AllBlack(kRight));
            },
            40000));
        input.give(input.rest);
        saver_e2e::ExpectEndedByInput(saver.process, closes);
      }
      // The desk takes the activation back from the saver gone, and Wine (without a window
      // manager on this desk) raises its X window as this thread handles that: here, not once
      // the next saver shows, whose windows the raise would hide on the screen though not for
      // Windows.
      test_support::PumpFor(300);
    }
  }
}

TEST_F(SaverMonitors, InputOnACoverClosesTheSaver) {
  CheckInputs(
      {
          {"left button on the left cover",
           {-400, 400},
           [](POINT at) { e2e::ClickMouseOnDesktop(at.x, at.y); }},
          {"right button on the right cover",
           {1300, 500},
           [](POINT at) { e2e::ClickMouseOnDesktop(at.x, at.y, true); }},
          {"move of 11 pixels on the left cover",
           {-400, 400},
           [](POINT at) { MoveOnDesktopFromRest(at, at.x + 11, at.y); }},
          {"move of 11 pixels across onto the right cover",
           {1018, 500},
           [](POINT at) { MoveOnDesktopFromRest(at, at.x + 11, at.y); }},
      },
      true);
}

TEST_F(SaverMonitors, DriftAcrossMonitorsLeavesItRunning) {
  CheckInputs(
      {
          {"from the clock onto the right cover in steps of 5 pixels",
           {1004, 500},
           [](POINT at) {
             // Slowly, as the single-monitor drift: Wine may echo an earlier pointer position.
             for (int step = 1; step <= 8; ++step) {
               e2e::MoveMouseOnDesktop(at.x + 5 * step, at.y);
               Sleep(250);
             }
           }},
          {"from the left cover onto the clock in steps of 5 pixels",
           {-20, 400},
           [](POINT at) { saver_e2e::DriftInSmallSteps(at, e2e::MoveMouseOnDesktop); }},
      },
      false);
}

// Wine keeps the display mode on this desk (no RandR), so "fullscreen" meets the refusal: the
// error box comes, the covers stay black over the other monitors (full screen, there are no
// clocks on them, all_monitors on by default or not), and a click on one ends it all.
TEST_F(SaverMonitors, FullScreenRefusedStillCoversAndCloses) {
  const POINT rest = {1300, 500};
  const monitors_e2e::DeskSaver desk({"fullscreen=1", "background=0"}, rest);
  const e2e::Process& saver = desk.process;
  HWND box =
      saver.WaitForWindow([](HWND window) { return e2e::ClassNameOf(window) == L"#32770"; }, 20000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(e2e::MessageBoxText(box), L"Display mode cannot be changed (800x600 16bit)");
  EXPECT_TRUE(e2e::WaitUntil([] { return AllBlack(kLeft) && AllBlack(kRight); }, 5000));
  e2e::SaveScreenshotOfArea("saver_monitors_fullscreen_refused", e2e::VirtualScreen());
  e2e::ClickMouseOnDesktop(rest.x, rest.y);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace

// The 64-bit saver beside a stand-in for each system DLL it uses: it never loads one, shows its
// clock and ends cleanly.
#include <gtest/gtest.h>

#include "e2e/clock/stand_in_run.h"

namespace {

TEST(StandInDll, NeverLoadedAndTheClockShows) {
  for (const clock_e2e::StandInCase& stand_in : clock_e2e::StandInCases())
    clock_e2e::RunSaverBesideStandIn(stand_in, 64, {15000, 30000, 10000});
}

}  // namespace

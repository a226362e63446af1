// A stand-in DLL left beside Velmora.scr under the name of a system DLL the saver uses, and a run
// of the saver in which Wine prefers that DLL to its own, as Windows' search order would: the
// saver must never load it, and must show its clock and end cleanly all the same.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace clock_e2e {

enum class StandIn {
  Loads,          // loads, leaving its mark
  RefusesToLoad,  // leaves its mark, then its DllMain fails
  OtherBitness,   // built for the other processor, so no loader can take it
};

struct StandInCase {
  const char* dll;  // "ddraw.dll"
  StandIn kind;
};

// Every system DLL the saver loads as it runs, with each kind of stand-in.
std::vector<StandInCase> StandInCases();
std::string Describe(const StandInCase& stand_in);

// How long a run may take.
struct StandInTimes {
  DWORD start_ms;   // to the saver's window
  DWORD settle_ms;  // to the clock's face
  DWORD exit_ms;    // from the closing key to the saver's end
};

// Runs the saver (built for `saver_bits`, 32 or 64) from a sandbox that holds the stand-in, checks
// the clock and that the stand-in was never loaded, then closes the saver with a key. The
// stand-ins come from the folder of the test's --stand-ins= option.
void RunSaverBesideStandIn(const StandInCase& stand_in, int saver_bits, const StandInTimes& times);

}  // namespace clock_e2e

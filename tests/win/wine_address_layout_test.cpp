// Under Wine, the programs of a test run start without address randomization. Wine here runs
// without its preloader, which would keep Wine's fixed addresses free: with randomization the Unix
// heap lands on one of them about once in two thousand starts, and the program started dies before
// it runs (CreateProcess fails with error 1359). tests/wine/wine-commands.sh says more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/host_process_win.h"

namespace {

// The Linux personality flag that turns address randomization off.
constexpr unsigned long kAddrNoRandomize = 0x0040000;

TEST(WineAddressLayout, ProgramsStartWithoutAddressRandomization) {
  // A file of Z:\proc\self is opened by this very process, so it is this program's own.
  const std::string personality = test_support::ReadHostFile(L"Z:\\proc\\self\\personality");
  if (personality.empty()) GTEST_SKIP() << "not under Wine on Linux";
  EXPECT_NE(std::strtoul(personality.c_str(), nullptr, 16) & kAddrNoRandomize, 0u)
      << "personality " << personality;
}

}  // namespace

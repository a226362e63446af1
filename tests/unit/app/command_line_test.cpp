// Reading the host's switches and choosing the mode.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CommandLine, ReadsArgumentOne) { EXPECT_EQ(CommandLineArgument("prog /s", 1), "/s"); }

}  // namespace
}  // namespace velmora

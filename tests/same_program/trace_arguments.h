// The frame trace's command line: a monitor's size, a number of frames, and settings in the
// settings file's form, read into the run of the saver they describe.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "support/saver_run.h"

namespace frame_trace {

inline constexpr const char* kUsage =
    "usage: velmora_frame_trace [WIDTHxHEIGHT FRAMES [key=value ...]]\n"
    "  WIDTH, HEIGHT: the monitor, 1 to 32767 pixels; FRAMES: 0 to 2147483647, at 60 a second\n"
    "  key=value: a line of the settings file's SETTINGS section (read by its rules; keys not\n"
    "  given take their defaults)\n"
    "  With no arguments: the fixed runs that the 32- and 64-bit builds compare.\n";

class TraceArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct TraceArguments {
  test_support::SaverRun run;
  int frames = 0;
};

// Throws TraceArgumentError saying what is wrong.
TraceArguments ReadTraceArguments(const std::vector<std::string>& arguments);

}  // namespace frame_trace

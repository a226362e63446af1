// Reading the frame trace's command line.
#include "trace_arguments.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "support/settings_arguments.h"

namespace frame_trace {
namespace {

// The largest side of a monitor: Windows places monitors within 16-bit coordinates.
constexpr int64_t kLargestSide = 32767;
constexpr int64_t kMostFrames = INT32_MAX;

// Decimal digits only, within [least, most]; none otherwise.
std::optional<int64_t> WholeNumber(std::string_view text, int64_t least, int64_t most) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < least || value > most) return std::nullopt;
  return value;
}

}  // namespace

TraceArguments ReadTraceArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) throw TraceArgumentError("a size and a number of frames are needed");
  TraceArguments trace;
  const std::string& size = arguments[0];
  const std::size_t by = size.find_first_of("xX");
  const std::optional<int64_t> width =
      by == std::string::npos ? std::nullopt : WholeNumber(size.substr(0, by), 1, kLargestSide);
  const std::optional<int64_t> height =
      by == std::string::npos ? std::nullopt : WholeNumber(size.substr(by + 1), 1, kLargestSide);
  if (!width || !height)
    throw TraceArgumentError("\"" + size + "\": not a size WIDTHxHEIGHT of 1 to 32767 each");
  const std::optional<int64_t> frames = WholeNumber(arguments[1], 0, kMostFrames);
  if (!frames)
    throw TraceArgumentError("\"" + arguments[1] + "\": not a number of frames, 0 to 2147483647");
  try {
    trace.run.settings =
        test_support::SettingsFromArguments(std::span<const std::string>(arguments).subspan(2));
  } catch (const test_support::SettingsArgumentError& error) {
    throw TraceArgumentError(error.what());
  }
  trace.run.width = static_cast<int32_t>(*width);
  trace.run.height = static_cast<int32_t>(*height);
  trace.frames = static_cast<int>(*frames);
  return trace;
}

}  // namespace frame_trace

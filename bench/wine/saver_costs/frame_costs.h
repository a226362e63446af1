// The clock's frame against a bare loop that only fills and presents the same surfaces, the
// frame's parts on their own, and the frame with background pictures of several sizes: CPU per
// frame, unpaced, so that each frame's cost shows.
#pragma once

namespace saver_costs {

// The child's role: measures both tables for `seconds` a row and prints them. Ends the process.
[[noreturn]] void MeasureFramesChild(double seconds);

}  // namespace saver_costs

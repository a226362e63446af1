// Start-up: from process start to the first presented frame, the saver's own start (windowed)
// against a bare program that opens a DirectDraw window and presents one frame.
#pragma once

namespace saver_costs {

// The children's roles; each prints its times since its process started, and ends the process.
[[noreturn]] void SaverStartChild();
[[noreturn]] void BareStartChild();

// Runs both children in `rounds` alternating rounds and prints the medians.
void MeasureStartUp(int rounds);

}  // namespace saver_costs

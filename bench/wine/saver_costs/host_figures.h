// Figures of the machine under Wine, read from Linux's own files through Wine's Z: drive: the
// load average and the X server's CPU time (Xvfb draws what the saver's window shows).
#pragma once

#include <optional>
#include <string>

namespace saver_costs {

// The machine's load (1, 5 and 15 minutes); "unknown" where the system shows no such file.
std::string LoadAverage();

// The CPU time the X server has used so far, in seconds, where wine-run named its process
// (VELMORA_XVFB_PID) and the system shows it; nothing otherwise.
std::optional<double> XServerCpuSeconds();

}  // namespace saver_costs

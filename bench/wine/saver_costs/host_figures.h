// Figures of the machine under Wine, read from Linux's own files through Wine's Z: drive: the
// load average (the X server's CPU time is support/host_process_win.h's).
#pragma once

#include <string>

namespace saver_costs {

// The machine's load (1, 5 and 15 minutes); "unknown" where the system shows no such file.
std::string LoadAverage();

}  // namespace saver_costs

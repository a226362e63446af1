// Reading Linux's process files from a Windows program, through Wine's mapping of / to Z:.
#include "saver_costs/host_figures.h"

#include "support/host_process_win.h"

namespace saver_costs {

using test_support::ReadHostFile;

std::string LoadAverage() {
  const std::string load = ReadHostFile(L"Z:\\proc\\loadavg");
  if (load.empty()) return "unknown";
  for (int field = 0, at = 0; at < static_cast<int>(load.size()); ++at) {
    if (load[at] == ' ' && ++field == 3) return load.substr(0, at);
  }
  return load;
}

}  // namespace saver_costs

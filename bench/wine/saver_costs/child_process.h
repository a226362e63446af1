// Each figure of the measured run is taken in a process of its own (Wine reads its Direct3D
// settings as a process starts): this program runs itself again in a role.
#pragma once

#include <string>

namespace saver_costs {

// Runs this program again with `arguments`, waits for it, and gives what it printed.
std::string RunThisProgram(const std::string& arguments);

}  // namespace saver_costs

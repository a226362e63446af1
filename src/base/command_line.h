// Reading the screen-saver switches from the process's command line, and the mode they select.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

enum class SaverMode { None, Saver, Setup, Preview };

// Arguments longer than this are cut to it.
inline constexpr std::size_t kMaxArgumentLength = 256;

// Argument `index` of a whole command line (the program path is argument 0); empty when the
// line has fewer arguments.
std::string CommandLineArgument(std::string_view command_line, int index);

// Argument 1 with a..z made capitals and its first character dropped.
std::string ModeText(std::string_view argument);

// "S": saver; empty or starting with "C": setup; "P": preview; anything else: none.
SaverMode SelectMode(std::string_view mode_text);

}  // namespace velmora

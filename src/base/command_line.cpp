// Command-line reading by the rules of the screen-saver host's switches.
#include "base/command_line.h"

namespace velmora {
namespace {

bool IsSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

// Reads one argument starting at `pos`; returns the position after it. Characters past
// kMaxArgumentLength are passed over, not kept, so the next argument is still found.
std::size_t ReadArgument(std::string_view line, std::size_t pos, std::string& argument) {
  argument.clear();
  for (;;) {
    while (pos < line.size() && IsSeparator(line[pos])) ++pos;
    // An empty quoted pair between arguments does not count as an argument.
    if (pos + 1 < line.size() && line[pos] == '"' && line[pos + 1] == '"') {
      pos += 2;
      continue;
    }
    break;
  }
  while (pos < line.size() && static_cast<unsigned char>(line[pos]) > 32) {
    if (line[pos] == '"') {
      ++pos;
      // A quote left open runs to the end of the line.
      while (pos < line.size() && line[pos] != '"') {
        if (argument.size() < kMaxArgumentLength) argument += line[pos];
        ++pos;
      }
      if (pos < line.size()) ++pos;
    } else {
      if (argument.size() < kMaxArgumentLength) argument += line[pos];
      ++pos;
    }
  }
  return pos;
}

}  // namespace

std::string CommandLineArgument(std::string_view command_line, int index) {
  // The system's command line is a zero-terminated string: nothing after a zero belongs to it.
  command_line = command_line.substr(0, command_line.find('\0'));
  std::string argument;
  std::size_t pos = 0;
  for (int i = 0; i <= index; ++i) {
    pos = ReadArgument(command_line, pos, argument);
    if (argument.empty()) return {};
  }
  return argument;
}

std::string ModeText(std::string_view argument) {
  std::string text(argument);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (!text.empty()) text.erase(0, 1);
  return text;
}

SaverMode SelectMode(std::string_view mode_text) {
  if (mode_text == "S") return SaverMode::Saver;
  if (mode_text.empty() || mode_text[0] == 'C') return SaverMode::Setup;
  if (mode_text == "P") return SaverMode::Preview;
  return SaverMode::None;
}

}  // namespace velmora

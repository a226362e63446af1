// Reading the host's switches from the whole command line and choosing the mode.
#include "base/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct LineCase {
  std::string line;
  SaverMode mode;
};

SaverMode ModeOf(const std::string& line) {
  return SelectMode(ModeText(CommandLineArgument(line, 1)));
}

TEST(CommandLine, SwitchesSelectTheirModes) {
  const LineCase cases[] = {
      {"Velmora.scr /s", SaverMode::Saver},
      {"Velmora.scr /S", SaverMode::Saver},
      {"Velmora.scr -s", SaverMode::Saver},
      {"Velmora.scr xs", SaverMode::Saver},
      {"Velmora.scr s", SaverMode::Setup},
      {"Velmora.scr", SaverMode::Setup},
      {"Velmora.scr   \t ", SaverMode::Setup},
      {"Velmora.scr /c", SaverMode::Setup},
      {"Velmora.scr /C", SaverMode::Setup},
      {"Velmora.scr /c:1234", SaverMode::Setup},
      {"Velmora.scr /c 1234", SaverMode::Setup},
      {"Velmora.scr /config", SaverMode::Setup},
      {"Velmora.scr /p 1234", SaverMode::Preview},
      {"Velmora.scr /P 1234", SaverMode::Preview},
      {"Velmora.scr /p", SaverMode::Preview},
      {"Velmora.scr /p:1234", SaverMode::None},
      {"Velmora.scr /s:1", SaverMode::None},
      {"Velmora.scr /sx", SaverMode::None},
      {"Velmora.scr //s", SaverMode::None},
      {"Velmora.scr /a", SaverMode::None},
      {"Velmora.scr /a 1234", SaverMode::None},
      {"Velmora.scr \"/s\"", SaverMode::Saver},
      {"\"C:\\Program Files\\Velmora.scr\" /s", SaverMode::Saver},
      {"\"C:\\Program Files\\Velmora.scr\" \"/p\" 1234", SaverMode::Preview},
      {"Velmora.scr \"\" /s", SaverMode::Saver},
      {"Velmora.scr \"\"\"\" /s", SaverMode::Saver},
      {"Velmora.scr /\"s\"", SaverMode::Saver},
      {"Velmora.scr \"/s", SaverMode::Saver},
      {"Velmora.scr \"/s ", SaverMode::None},
      {"Velmora.scr /\xe9", SaverMode::None},
      {"Velmora.scr /\xff", SaverMode::None},
      {"\"Velmora.scr /s", SaverMode::Setup},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ModeOf(c.line), c.mode) << c.line;
  }
}

TEST(CommandLine, ArgumentsByTheirRules) {
  struct ArgumentCase {
    std::string line;
    int index;
    std::string argument;
  };
  const ArgumentCase cases[] = {
      {"prog /s", 0, "prog"},
      {"prog /s", 1, "/s"},
      {"prog /s", 2, ""},
      {"  prog\t/p\x01\x1f"
       "1234",
       2, "1234"},
      {"prog \"a b\"c\" d\" e", 1, "a bc d"},
      {"prog \"a b\"c\" d\" e", 2, "e"},
      {"prog \"\" \"\" x", 1, "x"},
      {"prog \"\"x", 1, "x"},
      {"prog x\"\"y", 1, "xy"},
      {"prog \" \" x", 1, " "},
      {"prog \" \" x", 2, "x"},
      {"prog \"unclosed and more", 1, "unclosed and more"},
      {"prog \"unclosed and more", 2, ""},
      {"prog \"", 1, ""},
      {"prog \"\"", 1, ""},
      {"\"C:\\Program Files\\Velmora.scr\" /p 99", 0, "C:\\Program Files\\Velmora.scr"},
      {"\"C:\\Program Files\\Velmora.scr\" /p 99", 2, "99"},
      {"prog /s", -1, ""},
      {std::string("prog /s\0 /p", 11), 1, "/s"},
      {std::string("prog /s\0 /p", 11), 2, ""},
      {"prog \x7f\x80\xff", 1, "\x7f\x80\xff"},
  };
  for (const ArgumentCase& c : cases) {
    EXPECT_EQ(CommandLineArgument(c.line, c.index), c.argument) << c.line << " #" << c.index;
  }
}

TEST(CommandLine, LongArgumentsAreCutWithoutLosingTheNextOne) {
  const std::string exact(kMaxArgumentLength, 'a');
  EXPECT_EQ(CommandLineArgument("prog " + exact + " next", 1), exact);

  const std::string huge(100000, 'b');
  const std::string cut = CommandLineArgument("prog /" + huge + " next", 1);
  EXPECT_EQ(cut, "/" + std::string(kMaxArgumentLength - 1, 'b'));
  EXPECT_EQ(CommandLineArgument("prog /" + huge + " next", 2), "next");
  EXPECT_EQ(CommandLineArgument("prog \"/" + huge, 1).size(), kMaxArgumentLength);
  EXPECT_EQ(ModeOf("prog /" + huge), SaverMode::None);
  EXPECT_EQ(ModeOf("prog /c" + huge), SaverMode::Setup);
  EXPECT_EQ(ModeOf("prog \"" + huge), SaverMode::None);
  EXPECT_EQ(ModeOf(std::string(100000, '"') + " /s"), SaverMode::Setup);
  EXPECT_EQ(ModeOf("prog " + std::string(100000, ' ') + "/s"), SaverMode::Saver);
}

TEST(CommandLine, ModeTextCapitalisesOnlyAsciiLettersAndDropsTheFirstCharacter) {
  EXPECT_EQ(ModeText(""), "");
  EXPECT_EQ(ModeText("s"), "");
  EXPECT_EQ(ModeText("/s"), "S");
  EXPECT_EQ(ModeText("/c:abz{"), "C:ABZ{");
  EXPECT_EQ(ModeText("/\xe9\xff"), "\xe9\xff");
}

TEST(CommandLine, SelectModeTestsExactTexts) {
  EXPECT_EQ(SelectMode("S"), SaverMode::Saver);
  EXPECT_EQ(SelectMode(""), SaverMode::Setup);
  EXPECT_EQ(SelectMode("C"), SaverMode::Setup);
  EXPECT_EQ(SelectMode("CX"), SaverMode::Setup);
  EXPECT_EQ(SelectMode("P"), SaverMode::Preview);
  EXPECT_EQ(SelectMode("s"), SaverMode::None);
  EXPECT_EQ(SelectMode("SS"), SaverMode::None);
  EXPECT_EQ(SelectMode("P "), SaverMode::None);
  EXPECT_EQ(SelectMode(std::string_view("S\0", 2)), SaverMode::None);
}

}  // namespace
}  // namespace velmora

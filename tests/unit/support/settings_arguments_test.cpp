// Settings given as arguments read exactly as the same lines read from the settings file, and an
// argument that is no key=value line of a known key is refused, naming it.
#include "support/settings_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "support/temporary_folder.h"

namespace {

using test_support::SettingsArgumentError;
using test_support::SettingsFromArguments;
using velmora::settings::SaverSettings;

// The reference side of the comparison: each argument becomes one CRLF-ended line under the
// section header, and the ordinary file loader reads the result.
SaverSettings FromFile(const std::vector<std::string>& lines) {
  test_support::TemporaryFolder folder("velmora-arguments");
  std::string bytes = "[SETTINGS]\r\n";
  for (const std::string& line : lines) bytes += line + "\r\n";
  folder.Write("Velmora.ini", bytes);
  return velmora::settings::LoadSettingsFrom(velmora::settings::IniFile(),
                                             folder.PathOf("Velmora.ini").string());
}

// Only equality of the two readers is checked here, so malformed values such as "lag=0x", or
// 2147483648, one past the 32-bit maximum, need no expected number of their own.
TEST(SettingsArguments, ReadAsTheSameLinesOfTheFile) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"fps=1", "amplitude=0"},
      {" FPS = 2 ", "Delay=0x1F4", "lag=$10"},
      {"delay=1e3", "amplitude=", "fps=yes", "lag=0x"},
      {"amplitude=-1", "delay=2147483648", "lag=\"42\""},
      {"amplitude=7", "amplitude=9"},  // the first counts
      {"pictures=0", "background=0x0", "all_monitors=00"},
      {"delay=1=2", "fps=1 2"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    EXPECT_EQ(SettingsFromArguments(arguments), FromFile(arguments));
  }
  // Equality alone would also hold if both readers ignored the value, so one result is pinned:
  // 0x1f4 is 256 + 240 + 4 = 500.
  EXPECT_EQ(SettingsFromArguments(std::vector<std::string>{"amplitude=0x1f4"}).AmplitudePixels,
            500);
}

TEST(SettingsArguments, RefusesWhatIsNoKeyValueLineOfAKnownKey) {
  // Written to a file, "fps=1\nlag=3" would turn into two lines, so a line break inside an
  // argument is refused.
  const std::vector<std::string> refused = {"fps",       "",     "  ",      "[SETTINGS]",
                                            "[other]=1", "=1",   "speed=3", "fps=1\nlag=3",
                                            "lag=3\r",   "fps:1"};
  for (const std::string& argument : refused) {
    SCOPED_TRACE(argument);
    try {
      // The valid "lag=5" goes first, so a good argument must not hide the bad one after it.
      SettingsFromArguments(std::vector<std::string>{"lag=5", argument});
      ADD_FAILURE() << "accepted";
    } catch (const SettingsArgumentError& error) {
      // The quotes are part of the search, so even the empty argument has to show up in the
      // message, as "".
      EXPECT_NE(std::string(error.what()).find("\"" + argument + "\""), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace

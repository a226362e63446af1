// The full stop that the error box adds after a message.
#include "base/error_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ErrorText, FullStopOnlyAfterCharactersThatSortAfterIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Unable to write to C:\\Velmora.ini", "Unable to write to C:\\Velmora.ini."},
      {"Done.", "Done."},
      {"Really?", "Really?."},
      {"Stop!", "Stop!"},
      {"(42)", "(42)"},
      {"list,", "list,"},
      {"dash-", "dash-"},
      {"slash/", "slash/."},
      {"7", "7."},
      {"", ""},
      {"a ", "a "},
      {"\xd0\xbe\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0",
       "\xd0\xbe\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0."},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(WithClosingFullStop(message), shown) << message;
  }
}

}  // namespace
}  // namespace velmora

// Whole numbers from text: the rules the settings file, the setup dialog and the preview's
// command line share (each caller's own additions are tested with it).
#include "base/integer_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(IntegerText, HexTakesTheThirtyTwoBitPatternAndDecimalTheWholeRange) {
  const struct {
    std::string text;
    std::optional<int32_t> value;
  } cases[] = {
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFE", -2},
      {"$0", 0},
      {"  $10", 16},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"0x10", std::nullopt},  // the "0x" prefix is the settings file's own rule
      {"+$1", std::nullopt},
      {"1 ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace velmora

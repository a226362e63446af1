// Reading the host's window handle from the preview's command line.
#include "preview/preview_handle.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::preview {
namespace {

TEST(PreviewHandle, ParsesTheAcceptedFormsAndRejectsTheRest) {
  const struct {
    std::string text;
    std::int32_t handle;
  } cases[] = {
      {"1234", 1234},
      {"  1234", 1234},
      {"+1234", 1234},
      {"-1234", -1234},
      {"0001234", 1234},
      {"$FF", 255},
      {"$ff", 255},
      {"$0000000000FF", 255},  // leading zeros are not significant
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},  // eight digits carry the sign bit
      {"$80000000", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      // Everything below fails and names no window.
      {"", 0},
      {"   ", 0},
      {"12ab", 0},
      {"ab12", 0},
      {"12 ", 0},
      {"1 2", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"$G1", 0},
      {"$1FFFFFFFF", 0},  // nine significant digits
      {"-$FF", 0},
      {"0x1F", 0},
      {"2147483648", 0},
      {"-2147483648", 0},
      {"99999999999999999999999", 0},
      {"\t12", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePreviewHandle(c.text), c.handle) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace velmora::preview

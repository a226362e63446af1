// The fall-back display mode when 800 x 600 x 16 is refused.
#include "dxdraw/display_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::dxdraw {
namespace {

TEST(DisplayMode, ChoosesTheSmallestLargerModeOfTheBitCountSameRatioFirst) {
  const DisplayMode wanted{800, 600, 16};
  struct Case {
    std::string name;
    std::vector<DisplayMode> modes;
    std::optional<DisplayMode> expected;
  };
  const std::vector<Case> cases = {
      {"same ratio beats a smaller other ratio",
       {{1280, 1024, 16}, {1024, 768, 16}, {832, 624, 32}, {1000, 600, 16}},
       DisplayMode{1024, 768, 16}},
      {"smallest of the same ratio",
       {{1600, 1200, 16}, {1024, 768, 16}, {1152, 864, 16}},
       DisplayMode{1024, 768, 16}},
      {"other ratio when no same ratio",
       {{1280, 1024, 16}, {1280, 720, 16}, {1024, 600, 16}},
       DisplayMode{1024, 600, 16}},
      {"other bit counts never", {{1024, 768, 32}, {1024, 768, 8}}, std::nullopt},
      {"smaller on one axis never", {{1024, 576, 16}, {640, 480, 16}}, std::nullopt},
      {"the refused mode itself never", {{800, 600, 16}}, std::nullopt},
      {"empty list", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseFallbackMode(c.modes, wanted), c.expected) << c.name;
  }
}

TEST(DisplayMode, ErrorText) {
  EXPECT_EQ(DisplayModeError({800, 600, 16}), "Display mode cannot be changed (800x600 16bit)");
}

}  // namespace
}  // namespace velmora::dxdraw

// The saver's input rules: which keys and mouse moves close it.
#include "saver/saver_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

TEST(SaverInput, CharacterKeys) {
  struct Case {
    char32_t character;
    SaverInputAction action;
  };
  const std::vector<Case> cases = {
      {U'f', SaverInputAction::ToggleFps}, {U'F', SaverInputAction::ToggleFps},
      {U'\t', SaverInputAction::None},     {U'\x1b', SaverInputAction::Close},
      {U'\r', SaverInputAction::Close},    {U' ', SaverInputAction::Close},
      {U'a', SaverInputAction::Close},     {U'\b', SaverInputAction::Close},
      {U'\x06', SaverInputAction::Close},  // Ctrl+F is not "f"
      {U'ф', SaverInputAction::Close},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionForCharacter(c.character), c.action) << static_cast<uint32_t>(c.character);
  }
}

TEST(SaverInput, FirstMoveNeverClosesHoweverFar) {
  MouseMoveTracker tracker;
  EXPECT_FALSE(tracker.Move(1000, -700));
  EXPECT_FALSE(tracker.FirstMouseMove);
  EXPECT_EQ(tracker.LastMouseX, 1000);
  EXPECT_EQ(tracker.LastMouseY, -700);
}

TEST(SaverInput, MovesOfMoreThanTenPixelsOnEitherAxisClose) {
  struct Case {
    int32_t dx, dy;
    bool closes;
  };
  const std::vector<Case> cases = {
      {10, 10, false}, {-10, -10, false}, {11, 0, true}, {0, 11, true},
      {-11, 0, true},  {0, -11, true},    {0, 0, false}, {10, -10, false},
  };
  for (const Case& c : cases) {
    MouseMoveTracker tracker;
    tracker.Move(500, 400);
    EXPECT_EQ(tracker.Move(500 + c.dx, 400 + c.dy), c.closes) << c.dx << ", " << c.dy;
  }
}

TEST(SaverInput, DriftInSmallStepsNeverCloses) {
  MouseMoveTracker tracker;
  tracker.Move(0, 0);
  for (int step = 1; step <= 100; ++step) ASSERT_FALSE(tracker.Move(step * 10, step * 10));
  EXPECT_EQ(tracker.LastMouseX, 1000);
}

TEST(SaverInput, ExtremePositionsDoNotOverflow) {
  MouseMoveTracker tracker;
  tracker.Move(INT32_MIN, INT32_MIN);
  EXPECT_TRUE(tracker.Move(INT32_MAX, INT32_MAX));
}

}  // namespace
}  // namespace velmora

// The saver's input rules: which keys and mouse moves close it.
#include "saver/saver_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::saver {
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

// Moves reported by the saver's windows on a desk of three monitors: the clock's window on the
// primary at the origin, a cover to its left and one to its right.
TEST(SaverInput, MovesAcrossWindowsAreJudgedOnTheScreen) {
  const Point clock = {0, 0};
  const Point left_cover = {-1280, 0};
  const Point right_cover = {1024, 100};
  struct Step {
    Point origin;
    Point client;
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    bool last_closes;
  };
  const std::vector<Case> cases = {
      {"from the clock's right edge onto the right cover",
       {{clock, {1023, 300}}, {right_cover, {0, 200}}},
       false},
      {"from the clock's left edge onto the left cover",
       {{clock, {0, 300}}, {left_cover, {1279, 305}}},
       false},
      {"back and forth across the edge in small steps",
       {{clock, {1020, 300}},
        {right_cover, {3, 200}},
        {clock, {1018, 302}},
        {right_cover, {2, 195}}},
       false},
      {"the same point of two covers is a jump of a monitor",
       {{left_cover, {500, 300}}, {right_cover, {500, 300}}},
       true},
      {"the first move, on a cover far from the clock, only sets the start",
       {{left_cover, {100, 100}}},
       false},
      {"then a move of 11 pixels on that cover",
       {{left_cover, {100, 100}}, {left_cover, {111, 100}}},
       true},
      {"11 pixels across the edge", {{clock, {1020, 300}}, {right_cover, {7, 200}}}, true},
  };
  for (const Case& c : cases) {
    MouseMoveTracker mouse;
    SaverInputAction last = SaverInputAction::None;
    for (const Step& step : c.steps) last = ActionForMouseMove(mouse, step.origin, step.client);
    EXPECT_EQ(last == SaverInputAction::Close, c.last_closes) << c.name;
  }
}

TEST(SaverInput, PointerPlacedBySystemIsNoMove) {
  MouseMoveTracker mouse;
  mouse.Move(1500, 700);
  // The monitors changed and the system put the pointer 700 pixels away.
  mouse.PointerPlaced(800, 700);
  EXPECT_FALSE(mouse.Move(800, 700));
  EXPECT_FALSE(mouse.Move(810, 690));
  EXPECT_TRUE(mouse.Move(821, 690));
}

TEST(SaverInput, PointerPlacedBeforeAnyMoveKeepsTheFirstMoveFree) {
  MouseMoveTracker mouse;
  mouse.PointerPlaced(800, 600);
  EXPECT_FALSE(mouse.Move(100, 100));
  EXPECT_TRUE(mouse.Move(112, 100));
}

}  // namespace
}  // namespace velmora::saver

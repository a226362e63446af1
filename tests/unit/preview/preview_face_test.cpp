// The preview clock's geometry and its drawing calls, on a canvas that records them.
#include "preview/preview_face.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::preview {
namespace {

// Each call as one line of text, so that a whole frame compares at once.
class RecordingCanvas : public PreviewCanvas {
 public:
  std::vector<std::string> calls;

  void FillRect(const Rect& r, Colour c) override {
    calls.push_back("fill " + Text(r.left, r.top) + "-" + Text(r.right, r.bottom) + " " + Name(c));
  }
  void SetPenColour(Colour c) override { calls.push_back("pen " + Name(c)); }
  void MoveTo(Point at) override { calls.push_back("move " + Text(at.x, at.y)); }
  void LineTo(Point to) override { calls.push_back("line " + Text(to.x, to.y)); }

 private:
  static std::string Text(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  static std::string Name(Colour c) {
    if (c == kBlack) return "black";
    if (c == kWhite) return "white";
    if (c == kRed) return "red";
    if (c == kYellow) return "yellow";
    if (c == kGreen) return "green";
    return "other";
  }
};

TEST(PreviewFace, HourDotsOfTheUsualPreviewSize) {
  const Point expected[12] = {{94, 88}, {108, 75}, {113, 56}, {108, 38}, {95, 24}, {76, 19},
                              {58, 24}, {44, 37},  {39, 56},  {44, 74},  {57, 88}, {76, 93}};
  for (int i = 1; i <= 12; ++i) {
    const Point dot = HourDot(i, 152, 112);
    EXPECT_EQ(dot, expected[i - 1]) << "dot " << i << " at " << dot.x << "," << dot.y;
  }
}

TEST(PreviewFace, HandEndsForTimesOfDay) {
  const struct {
    TimeOfDay time;
    Point hour, minute, second;
  } cases[] = {
      {{10, 10, 30}, {58, 43}, {100, 42}, {76, 93}},
      {{3, 0, 0}, {98, 56}, {76, 28}, {76, 19}},
      {{0, 0, 0}, {76, 34}, {76, 28}, {76, 19}},
      // The afternoon hours put the hour hand where the morning ones do.
      {{12, 0, 0}, {76, 34}, {76, 28}, {76, 19}},
      {{22, 10, 30}, {58, 43}, {100, 42}, {76, 93}},
      {{15, 0, 0}, {98, 56}, {76, 28}, {76, 19}},
  };
  for (const auto& c : cases) {
    const HandEnds ends = HandEndsAt(c.time, 152, 112);
    SCOPED_TRACE(std::to_string(c.time.hour) + ":" + std::to_string(c.time.minute) + ":" +
                 std::to_string(c.time.second));
    EXPECT_EQ(ends.centre, (Point{76, 56}));
    EXPECT_EQ(ends.hour, c.hour);
    EXPECT_EQ(ends.minute, c.minute);
    EXPECT_EQ(ends.second, c.second);
  }
}

TEST(PreviewFace, HourHandCreepsWithTheMinutes) {
  // Half past three: the hour hand has moved on from three o'clock, towards four.
  const HandEnds at_three = HandEndsAt({3, 0, 0}, 152, 112);
  const HandEnds half_past = HandEndsAt({3, 30, 0}, 152, 112);
  EXPECT_GT(half_past.hour.y, at_three.hour.y);
}

TEST(PreviewFace, OddSizesRoundTheCentreDown) {
  EXPECT_EQ(HandEndsAt({0, 0, 0}, 151, 111).centre, (Point{75, 55}));
}

TEST(PreviewFace, DrawsAWholeFrameInOrder) {
  RecordingCanvas canvas;
  DrawPreviewFace(canvas, 0, 0, 152, 112, {10, 10, 30});
  EXPECT_THAT(canvas.calls,
              testing::ElementsAre("pen white", "fill 0,0-152,112 black",                     //
                                   "move 94,88", "line 94,89", "move 108,75", "line 108,76",  //
                                   "move 113,56", "line 113,57", "move 108,38", "line 108,39",
                                   "move 95,24", "line 95,25", "move 76,19", "line 76,20",  //
                                   "move 58,24", "line 58,25", "move 44,37", "line 44,38",  //
                                   "move 39,56", "line 39,57", "move 44,74", "line 44,75",  //
                                   "move 57,88", "line 57,89", "move 76,93", "line 76,94",  //
                                   "pen red", "move 76,56", "line 58,43",                   //
                                   "pen yellow", "move 76,56", "line 100,42",               //
                                   "pen green", "move 76,56", "line 76,93"));
}

TEST(PreviewFace, FillFollowsTheAreaButTheFaceStaysAtTheOrigin) {
  RecordingCanvas canvas;
  DrawPreviewFace(canvas, 10, 20, 152, 112, {0, 0, 0});
  ASSERT_GE(canvas.calls.size(), 4u);
  EXPECT_EQ(canvas.calls[1], "fill 10,20-162,132 black");
  EXPECT_EQ(canvas.calls[2], "move 94,88");
  EXPECT_EQ(canvas.calls.back(), "line 76,19");
}

TEST(PreviewFace, TinyAreaPutsEveryDotOnTheCentreAndHandsHaveNoLength) {
  RecordingCanvas canvas;
  DrawPreviewFace(canvas, 0, 0, 4, 2, {10, 10, 30});
  std::vector<std::string> expected = {"pen white", "fill 0,0-4,2 black"};
  for (int i = 0; i < 12; ++i) {
    expected.push_back("move 2,1");
    expected.push_back("line 2,2");
  }
  for (const char* pen : {"pen red", "pen yellow", "pen green"}) {
    expected.push_back(pen);
    expected.push_back("move 2,1");
    expected.push_back("line 2,1");  // LineTo to its own start paints nothing
  }
  EXPECT_EQ(canvas.calls, expected);
}

}  // namespace
}  // namespace velmora::preview

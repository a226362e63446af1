// Filling and presenting only what changed must leave the surface and the screen exactly as a
// whole fill and a whole copy would.
#include "present/changed_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace velmora::present {
namespace {

using velmora::Rect;

bool Covers(const std::vector<Rect>& boxes, int32_t x, int32_t y) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& box) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  });
}

TEST(BoxCover, CoversEveryRectangleWithAFewBoxes) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    BoxCover cover;
    std::vector<Rect> added;
    const int count = 1 + static_cast<int>(random() % 80);
    for (int i = 0; i < count; ++i) {
      const int32_t x = static_cast<int32_t>(random() % 300) - 20;
      const int32_t y = static_cast<int32_t>(random() % 200) - 20;
      const Rect rect{x, y, x + static_cast<int32_t>(random() % 40),
                      y + static_cast<int32_t>(random() % 30)};
      added.push_back(rect);
      cover.Add(rect);
      ASSERT_LE(cover.Boxes().size(), BoxCover::kMostBoxes);
    }
    for (const Rect& rect : added) {
      for (int32_t y = rect.top; y < rect.bottom; ++y) {
        for (int32_t x = rect.left; x < rect.right; ++x)
          ASSERT_TRUE(Covers(cover.Boxes(), x, y)) << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

TEST(BoxCover, JoinsNeighboursAndKeepsDistantPartsApart) {
  BoxCover cover;
  // A row of dots a few pixels apart becomes one box; a dot across the screen stays apart.
  for (int32_t i = 0; i < 15; ++i) cover.Add(velmora::RectAt(100 + 8 * i, 300, 5, 5));
  cover.Add(velmora::RectAt(900, 20, 5, 5));
  ASSERT_EQ(cover.Boxes().size(), 2u);
  EXPECT_EQ(cover.Boxes()[0], (Rect{100, 300, 217, 305}));
  EXPECT_EQ(cover.Boxes()[1], velmora::RectAt(900, 20, 5, 5));
  // Nothing added by empty, inverted or contained rectangles.
  cover.Add({50, 50, 50, 60});
  cover.Add({60, 60, 40, 40});
  cover.Add({110, 301, 112, 303});
  EXPECT_EQ(cover.Boxes().size(), 2u);
  EXPECT_EQ(cover.Area(), 117 * 5 + 25);
}

TEST(BoxCover, ManyScatteredRectanglesStayWithinTheLimit) {
  BoxCover cover;
  for (int32_t i = 0; i < 40; ++i) cover.Add(velmora::RectAt(250 * (i % 8), 250 * (i / 8), 4, 4));
  EXPECT_LE(cover.Boxes().size(), BoxCover::kMostBoxes);
  // Joined where they waste least, not into one box over everything.
  EXPECT_LT(cover.Area(), 0.75 * 1754 * 1004);
  // Far edges do not overflow the area's arithmetic.
  BoxCover far;
  far.Add({INT32_MIN, INT32_MIN, INT32_MIN + 2, INT32_MIN + 2});
  far.Add({INT32_MAX - 2, INT32_MAX - 2, INT32_MAX, INT32_MAX});
  EXPECT_EQ(far.Boxes().size(), 2u);
}

TEST(BoxCover, MeetsWhatItsBoxesReachAndNothingBeside) {
  BoxCover cover;
  cover.Add({10, 10, 20, 20});
  cover.Add({24, 10, 30, 20});  // joined with the first across the gap
  cover.Add({200, 200, 205, 205});
  struct Case {
    Rect rect;
    bool meets;
  };
  const Case cases[] = {
      {{19, 19, 21, 21}, true},       // one pixel in
      {{20, 12, 24, 14}, true},       // the gap the joined box took in
      {{30, 10, 40, 20}, false},      // touching the right edge only
      {{10, 0, 30, 10}, false},       // touching the top edge only
      {{0, 0, 300, 300}, true},       // over everything
      {{100, 100, 150, 150}, false},  // between the boxes
      {{15, 15, 15, 18}, false},      // empty, inside a box
      {{204, 204, 206, 206}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cover.Meets(c.rect), c.meets)
        << c.rect.left << "," << c.rect.top << " " << c.rect.right << "," << c.rect.bottom;
  }
  EXPECT_FALSE(BoxCover{}.Meets({0, 0, 100, 100}));
}

// A small back surface and the screen it is shown on, pixel by pixel: frames lay their base
// where ChangedArea says, draw, and copy to the screen what it says changed. The surface must
// equal a frame drawn whole over a whole base, and the screen the surface.
class ChangedAreaFrames : public ::testing::Test {
 protected:
  // A surface of another size, its pixels unknown.
  void UseSize(int32_t new_width, int32_t new_height) {
    width = new_width, height = new_height;
    back.assign(static_cast<size_t>(width) * height, 77);
    screen.assign(static_cast<size_t>(width) * height, 88);
  }

  static uint32_t BasePixel(const FrameBase& base, int32_t x, int32_t y) {
    if (!base.background) return 0;
    const int32_t u = ((x - base.x) % 7 + 7) % 7, v = ((y - base.y) % 5 + 5) % 5;
    return static_cast<uint32_t>(1000 + u + 10 * v);
  }

  void Paint(std::vector<uint32_t>& pixels, const Rect& area, uint32_t value) {
    for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, height); ++y) {
      for (int32_t x = std::max(area.left, 0); x < std::min(area.right, width); ++x)
        pixels[y * width + x] = value;
    }
  }

  void Frame(const FrameBase& base, const std::vector<Rect>& drawings) {
    for (const Rect& area : changed.LayBase(base)) {
      for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, height); ++y) {
        for (int32_t x = std::max(area.left, 0); x < std::min(area.right, width); ++x)
          back[y * width + x] = BasePixel(base, x, y);
      }
    }
    ++frame;
    std::vector<uint32_t> expected(back.size());
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) expected[y * width + x] = BasePixel(base, x, y);
    }
    for (size_t i = 0; i < drawings.size(); ++i) {
      const uint32_t value = static_cast<uint32_t>(frame * 100 + i + 1);
      Paint(back, drawings[i], value);
      Paint(expected, drawings[i], value);
      changed.Drew(drawings[i]);
    }
    ASSERT_EQ(back, expected) << "frame " << frame;
    for (const Rect& area : changed.TakeChanged()) {
      for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, height); ++y) {
        for (int32_t x = std::max(area.left, 0); x < std::min(area.right, width); ++x)
          screen[y * width + x] = back[y * width + x];
      }
    }
    ASSERT_EQ(screen, back) << "frame " << frame;
  }

  int32_t width = 64, height = 48;
  ChangedArea changed;
  std::vector<uint32_t> back = std::vector<uint32_t>(width * height, 77);
  std::vector<uint32_t> screen = std::vector<uint32_t>(width * height, 88);
  int frame = 0;
};

TEST_F(ChangedAreaFrames, SwayingDrawingsOverEachBaseShowExactly) {
  changed.Reset(width, height);
  std::mt19937 random(11);
  const FrameBase bases[] = {{}, {true, 0, 0}, {true, -3, -2}};
  for (int run = 0; run < 300; ++run) {
    // Mostly one base for a while, as a resting background or black; now and then another.
    const FrameBase& base = bases[(run / 40) % 3];
    if (run % 97 == 50) {
      // Pixels lost (restored surface): the next frame must cover and copy the whole.
      std::fill(back.begin(), back.end(), 55u);
      changed.Invalidate();
    }
    std::vector<Rect> drawings;
    const int32_t cx = 20 + run % 25, cy = 15 + (run / 3) % 20;
    for (int i = 0; i < 12; ++i) {
      const int32_t x = cx + static_cast<int32_t>(random() % 30) - 12;
      const int32_t y = cy + static_cast<int32_t>(random() % 26) - 10;
      drawings.push_back(velmora::RectAt(x, y, 1 + static_cast<int32_t>(random() % 6),
                                         1 + static_cast<int32_t>(random() % 4)));
    }
    if (run % 5 == 0) drawings.push_back({-5, -5, 9, 3});  // a read-out in the corner, cut
    if (run % 61 == 0) changed.DrewEverywhere(), Paint(back, {0, 0, width, height}, 9);
    ASSERT_NO_FATAL_FAILURE(Frame(base, drawings));
  }
}

// More parts than boxes, far enough apart that joining any two wastes more than a copy, moving
// from frame to frame, as a scaled clock's parts lie: past the limit boxes are joined anyway,
// and every frame still shows exactly.
TEST_F(ChangedAreaFrames, PartsPastTheBoxLimitShowExactly) {
  UseSize(1024, 768);
  changed.Reset(width, height);
  for (const size_t parts : {BoxCover::kMostBoxes - 1, BoxCover::kMostBoxes + 1, size_t{20}}) {
    for (int32_t run = 0; run < 24; ++run) {
      // A grid of 5 x 4 squares 200 pixels apart, the first `parts` of them.
      std::vector<Rect> drawings;
      for (size_t i = 0; i < parts; ++i) {
        const int32_t column = static_cast<int32_t>(i % 5), row = static_cast<int32_t>(i / 5);
        drawings.push_back(
            velmora::RectAt(10 + 200 * column + 3 * run, 20 + 200 * row - 2 * run, 100, 100));
      }
      ASSERT_NO_FATAL_FAILURE(Frame({}, drawings)) << parts << " parts, run " << run;
    }
  }
}

TEST_F(ChangedAreaFrames, AResetSurfaceIsCoveredAndCopiedWhole) {
  changed.Reset(width, height);
  const Rect whole{0, 0, width, height};
  EXPECT_EQ(changed.LayBase({}), std::vector<Rect>{whole});
  EXPECT_EQ(changed.TakeChanged(), std::vector<Rect>{whole});
  // Resting: the same base over the same drawing changes nothing worth a copy but the drawing.
  changed.Drew({10, 10, 15, 15});
  changed.TakeChanged();
  EXPECT_EQ(changed.LayBase({}), std::vector<Rect>{(Rect{10, 10, 15, 15})});
  changed.Drew({10, 10, 15, 15});
  EXPECT_EQ(changed.TakeChanged(), std::vector<Rect>{(Rect{10, 10, 15, 15})});
  // A drifted background is a new base.
  EXPECT_EQ(changed.LayBase({true, 1, 0}), std::vector<Rect>{whole});
  // A surface of another size.
  changed.Reset(10, 4);
  EXPECT_EQ(changed.LayBase({true, 1, 0}), std::vector<Rect>{(Rect{0, 0, 10, 4})});
}

}  // namespace
}  // namespace velmora::present

// Tiles of the background picture: where the first one starts, and the copies a frame makes,
// carried out on pixels in memory and compared with the picture tiled edge to edge.
#include "dxdraw/tiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/tiled_picture.h"

namespace velmora::dxdraw {
namespace {

TEST(Tiling, FirstTileFollowsTheOffsetCutTowardZero) {
  struct Case {
    double offset;
    int32_t tile;
    int32_t first;
  };
  const std::vector<Case> cases = {
      {0.0, 64, 0},    {0.9, 64, 0},       {1.2, 64, -63}, {63.7, 64, -1},
      {64.0, 64, 0},   {130.5, 64, -62},   {-0.9, 64, 0},  {-1.5, 64, -1},
      {-65.0, 64, -1}, {1e12 + 3, 10, -7}, {5.0, 1, 0},    {2.0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstTilePosition(c.offset, c.tile), c.first) << c.offset << " / " << c.tile;
  }
}

// Pixels in memory, and copies between them that must lie wholly inside both.
struct Pixels {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> values;

  Pixels(int32_t w, int32_t h) : width(w), height(h), values(static_cast<size_t>(w) * h, 0) {}
  uint32_t& At(int32_t x, int32_t y) { return values[static_cast<size_t>(y) * width + x]; }
};

// Copies row by row through a buffer, as a blit does; false when the copy leaves either side.
bool Copy(const TileCopy& copy, Pixels& from, Pixels& to) {
  const velmora::Rect& s = copy.source;
  if (s.left < 0 || s.top < 0 || s.right > from.width || s.bottom > from.height || s.Width() <= 0 ||
      s.Height() <= 0 || copy.to.x < 0 || copy.to.y < 0 || copy.to.x + s.Width() > to.width ||
      copy.to.y + s.Height() > to.height)
    return false;
  Pixels buffer(s.Width(), s.Height());
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) buffer.At(x, y) = from.At(s.left + x, s.top + y);
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) to.At(copy.to.x + x, copy.to.y + y) = buffer.At(x, y);
  return true;
}

// Every pixel of the picture different from its neighbours.
Pixels Picture(int32_t width, int32_t height) {
  Pixels picture(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) picture.At(x, y) = 0x1000000u + y * 65536u + x;
  return picture;
}

// The picture tiled edge to edge from (first x, first y): what the surface must show, worked out
// from the picture alone.
void ExpectTiled(Pixels& surface, Pixels& picture, velmora::Offset offset,
                 const std::string& what) {
  for (int32_t y = 0; y < surface.height; ++y) {
    for (int32_t x = 0; x < surface.width; ++x) {
      const test_support::PicturePoint from =
          test_support::TiledPixelAt(x, y, picture.width, picture.height, offset.x, offset.y);
      ASSERT_EQ(surface.At(x, y), picture.At(from.x, from.y)) << what << " at " << x << ", " << y;
    }
  }
}

struct Drawn {
  int most_copies = 0;  // onto the surface in one frame
  int blocks_made = 0;
  int32_t block_pixels = 0;  // of the block, if any
};

// Draws `frames` frames drifting by (step x, step y) from (start x, start y), each over a surface
// of noise, and checks each against the picture tiled.
Drawn DrawFrames(int32_t picture_width, int32_t picture_height, int32_t surface_width,
                 int32_t surface_height, double start_x, double start_y, double step_x,
                 double step_y, int frames, bool with_block = true) {
  const std::string what = std::to_string(picture_width) + "x" + std::to_string(picture_height) +
                           " on " + std::to_string(surface_width) + "x" +
                           std::to_string(surface_height);
  Pixels picture = Picture(picture_width, picture_height);
  TileLayout layout(picture_width, picture_height, surface_width, surface_height, with_block);
  Pixels block(std::max(layout.BlockWidth(), 1), std::max(layout.BlockHeight(), 1));
  Drawn drawn;
  if (layout.UsesBlock()) drawn.block_pixels = layout.BlockWidth() * layout.BlockHeight();
  for (int frame = 0; frame < frames; ++frame) {
    const velmora::Offset offset = {start_x + step_x * frame, start_y + step_y * frame};
    const TileFrame plan = layout.Plan(offset);
    if (!plan.into_block.empty()) ++drawn.blocks_made;
    for (const TileCopy& copy : plan.into_block) {
      EXPECT_TRUE(Copy(copy, copy.from == TileCopy::From::Picture ? picture : block, block))
          << what;
    }
    Pixels surface(surface_width, surface_height);
    for (uint32_t& pixel : surface.values) pixel = 0xDEAD;
    for (const TileCopy& copy : plan.onto_surface) {
      EXPECT_TRUE(Copy(copy, copy.from == TileCopy::From::Picture ? picture : block, surface))
          << what;
    }
    drawn.most_copies = std::max(drawn.most_copies, static_cast<int>(plan.onto_surface.size()));
    ExpectTiled(surface, picture, offset, what + " frame " + std::to_string(frame));
    if (::testing::Test::HasFatalFailure()) return drawn;
  }
  return drawn;
}

TEST(Tiling, AnyPictureTilesTheSurfaceExactlyInAtMostFourCopies) {
  struct Case {
    int32_t width, height;
  };
  // On a 96 x 72 surface: tiny, odd, square, exactly the surface, one pixel either side of it,
  // larger, and long in one direction and short in the other.
  const std::vector<Case> cases = {{1, 1},    {3, 5},    {64, 64},   {96, 72},
                                   {95, 73},  {97, 71},  {150, 100}, {500, 400},
                                   {1, 1000}, {1000, 3}, {7, 150},   {145, 2}};
  for (const Case& c : cases) {
    const Drawn drawn = DrawFrames(c.width, c.height, 96, 72, 0.0, 0.0, 0.3, 0.3, 40);
    EXPECT_LE(drawn.most_copies, 4) << c.width << "x" << c.height;
    EXPECT_EQ(drawn.blocks_made, c.width < 96 || c.height < 72 ? 1 : 0)
        << c.width << "x" << c.height;
    // Never more than four surfaces' worth, however long the picture.
    EXPECT_LE(drawn.block_pixels, 4 * 96 * 72) << c.width << "x" << c.height;
  }
}

TEST(Tiling, OffsetsFarAwayOrBelowZeroTileTheSame) {
  for (const double start : {-37.5, -1.5, 1e9 + 0.7, 123456.0}) {
    for (const auto& [width, height] : {std::pair{3, 5}, std::pair{200, 90}, std::pair{5, 1000}}) {
      const Drawn drawn = DrawFrames(width, height, 96, 72, start, -start, 7.3, -11.9, 30);
      EXPECT_LE(drawn.most_copies, 4) << width << "x" << height << " from " << start;
    }
  }
}

TEST(Tiling, ABlockOfPartOfALongPictureIsRemadeOnlyWhenTheDriftLeavesIt) {
  // 5 x 1000 on 96 x 72: the block holds 144 of the 1000 rows, 36 spare on either side of what
  // is shown. Drifting 0.3 a frame it serves over a hundred frames; large steps leave it sooner,
  // but never every frame.
  const Drawn slow = DrawFrames(5, 1000, 96, 72, 0.0, 0.0, 0.3, 0.3, 500);
  EXPECT_GE(slow.blocks_made, 2);
  EXPECT_LE(slow.blocks_made, 1 + 150 / 36);
  const Drawn fast = DrawFrames(1000, 5, 96, 72, 0.0, 0.0, 37.0, 1.0, 60);
  EXPECT_LE(fast.blocks_made, 60 / 2 + 1);
  EXPECT_LE(fast.most_copies, 4);
}

TEST(Tiling, WithoutABlockTheSmallPictureIsCopiedTileByTile) {
  const Drawn drawn = DrawFrames(5, 7, 96, 72, 0.0, 0.0, 1.3, 0.7, 10, false);
  EXPECT_EQ(drawn.blocks_made, 0);
  EXPECT_EQ(drawn.block_pixels, 0);
  EXPECT_GE(drawn.most_copies, (96 / 5) * (72 / 7));
}

TEST(Tiling, NothingToDrawOnOrFromAnEmptySide) {
  for (const auto& [pw, ph, sw, sh] : {std::tuple{0, 5, 96, 72}, std::tuple{5, -1, 96, 72},
                                       std::tuple{5, 5, 0, 72}, std::tuple{5, 5, 96, -3}}) {
    TileLayout layout(pw, ph, sw, sh);
    const TileFrame frame = layout.Plan({1.5, 2.5});
    EXPECT_TRUE(frame.into_block.empty());
    EXPECT_TRUE(frame.onto_surface.empty());
  }
}

TEST(Tiling, ALostBlockIsMadeAgainAndFitsTellsAChangedSize) {
  TileLayout layout(3, 5, 96, 72);
  EXPECT_FALSE(layout.Plan({0, 0}).into_block.empty());
  EXPECT_TRUE(layout.Plan({0.3, 0.3}).into_block.empty());
  layout.BlockLost();
  EXPECT_FALSE(layout.Plan({0.6, 0.6}).into_block.empty());
  EXPECT_TRUE(layout.Fits(3, 5, 96, 72));
  EXPECT_FALSE(layout.Fits(3, 5, 97, 72));
  EXPECT_FALSE(layout.Fits(3, 6, 96, 72));
}

}  // namespace
}  // namespace velmora::dxdraw

// Tiles of the background sprite: where the first one starts and how many cover the surface.
#include "dxdraw/tiling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dxdraw {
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

TEST(Tiling, TilesCoverTheSurfaceEdgeToEdge) {
  EXPECT_EQ(TileCount(0, 64, 640), 10);
  EXPECT_EQ(TileCount(-1, 64, 640), 11);
  EXPECT_EQ(TileCount(-63, 64, 641), 11);
  EXPECT_EQ(TileCount(-63, 64, 642), 12);
  EXPECT_EQ(TileCount(0, 1, 3), 3);
  EXPECT_EQ(TileCount(0, 64, 0), 0);
  // A 1 x 1 picture tiles a full surface without overflowing.
  EXPECT_EQ(TileCount(0, 1, 16384), 16384);
}

TEST(Tiling, SmallTilesAreGroupedIntoBlocksOfWholeCopies) {
  EXPECT_EQ(TileBlockSide(1, 128), 128);
  EXPECT_EQ(TileBlockSide(5, 128), 130);
  EXPECT_EQ(TileBlockSide(64, 128), 128);
  EXPECT_EQ(TileBlockSide(128, 128), 128);
  EXPECT_EQ(TileBlockSide(300, 128), 300);
  EXPECT_EQ(TileBlockSide(0, 128), 0);
}

}  // namespace
}  // namespace dxdraw

// The tiled background on real DirectDraw surfaces in this process: how many blits a frame makes
// for pictures of every size, with the block of whole copies and without it, and that the back
// surface then shows the picture tiled edge to edge, shifted by the drift cut toward zero.
#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "dxdraw/tiled_background_win.h"
#include "support/host_window_win.h"
#include "support/injected_results_win.h"
#include "support/tiled_picture.h"
#include "support/window_pixels_win.h"
#include "winui/display_window.h"

namespace {

using velmora::dxdraw::TDirectDrawSurface;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The surface's pixels as the display shows them, read through GDI, rows from the top.
std::vector<uint32_t> Pixels(TDirectDrawSurface& surface) {
  const test_support::Pixels read = test_support::CaptureDC(
      surface.SurfaceCanvas(), surface.PictureWidth(), surface.PictureHeight());
  surface.ReleaseCanvas();
  return {read.colours.begin(), read.colours.end()};
}

// Colours that differ from pixel to pixel, none black.
velmora::bitmap::Image Picture(int width, int height) {
  velmora::bitmap::Image picture{width, height,
                                 std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.pixels[static_cast<size_t>(y) * width + x] =
          (static_cast<uint32_t>(x * 37 + 64) % 256) << 16 |
          (static_cast<uint32_t>(y * 53 + 64) % 256) << 8 |
          (static_cast<uint32_t>(x + y) % 192 + 64);
  return picture;
}

// `back` shows the width x height picture (its pixels as Pixels reads them) tiled from `drift`;
// the first few pixels that differ are reported.
void ExpectTiled(TDirectDrawSurface& back, const std::vector<uint32_t>& picture, int width,
                 int height, velmora::Offset drift, const std::string& what) {
  const std::vector<uint32_t> shown = Pixels(back);
  int wrong = 0;
  for (int y = 0; y < kHeight && wrong < 5; ++y) {
    for (int x = 0; x < kWidth && wrong < 5; ++x) {
      const test_support::PicturePoint from =
          test_support::TiledPixelAt(x, y, width, height, drift.x, drift.y);
      const uint32_t expected = picture[static_cast<size_t>(from.y) * width + from.x];
      const uint32_t actual = shown[static_cast<size_t>(y) * kWidth + x];
      if (actual != expected) {
        ++wrong;
        ADD_FAILURE() << what << " drifted " << drift.x << ", " << drift.y << " at " << x << ", "
                      << y << ": " << std::hex << actual << " not " << expected;
      }
    }
  }
}

class BackgroundTiling : public ::testing::Test {
 protected:
  BackgroundTiling()
      : host_(kWidth, kHeight, {.title = L"Background host"}),
        window_(host_.Handle()),
        display_(window_) {
    display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
  }
  ~BackgroundTiling() override { display_.Finalize(); }

  test_support::HostWindow host_;
  velmora::winui::DisplayWindow window_;
  velmora::dxdraw::TDXDraw display_;
};

TEST_F(BackgroundTiling, AnyPictureTakesAtMostFourBlitsAndTilesEdgeToEdge) {
  struct Case {
    int width, height;
  };
  // Tiny, odd, square, the surface's own size, larger, and long one way and short the other.
  const std::vector<Case> cases = {{1, 1},     {3, 5},   {64, 64}, {kWidth, kHeight},
                                   {400, 300}, {2, 700}, {900, 7}};
  const std::vector<std::pair<double, double>> drifts = {
      {0.0, 0.0}, {37.9, -12.3}, {-0.7, 0.7}, {1234.5, 987.6}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    velmora::dxdraw::TiledBackground background(display_, Picture(c.width, c.height));
    background.MakeSurfaces();
    ASSERT_TRUE(background.Ready()) << what;
    const std::vector<uint32_t> picture = Pixels(*background.PictureSurface());
    TDirectDrawSurface& back = display_.BackSurface();
    bool block_made = false;
    for (const auto& [drift_x, drift_y] : drifts) {
      back.FillSurface(0);
      const int64_t before = back.BlitCount();
      const int64_t block_before =
          background.BlockSurface() ? background.BlockSurface()->BlitCount() : 0;
      background.Draw(back, {drift_x, drift_y});
      EXPECT_LE(back.BlitCount() - before, 4) << what;
      // The block is made by doubling: a copy of the picture and then a few of itself. It holds
      // whole copies, so it serves every drift, unless the picture is more than twice the
      // surface's length one way: then it holds a stretch of it, which these jumps leave.
      const int64_t into_block =
          background.BlockSurface() ? background.BlockSurface()->BlitCount() - block_before : 0;
      EXPECT_LE(into_block, 2 + std::ceil(std::log2(kWidth)) + std::ceil(std::log2(kHeight)))
          << what;
      const bool long_picture = c.width > 2 * kWidth || c.height > 2 * kHeight;
      if (block_made && !long_picture) {
        EXPECT_EQ(into_block, 0) << what << " made again";
      }
      block_made = block_made || into_block > 0;
      ExpectTiled(back, picture, c.width, c.height, {drift_x, drift_y}, what);
    }
    EXPECT_EQ(background.BlockSurface() != nullptr, c.width < kWidth || c.height < kHeight) << what;
  }
}

TEST_F(BackgroundTiling, TheBlockIsMadeAgainAfterThePictureIs) {
  velmora::dxdraw::TiledBackground background(display_, Picture(3, 5));
  background.MakeSurfaces();
  TDirectDrawSurface& back = display_.BackSurface();
  background.Draw(back, {0, 0});
  ASSERT_TRUE(background.BlockSurface());
  // As after a lost display: the picture's surface is made anew, and the block with it.
  background.MakeSurfaces();
  EXPECT_FALSE(background.BlockSurface());
  back.FillSurface(0);
  background.Draw(back, {0.5, 0.5});
  ASSERT_TRUE(background.BlockSurface());
  const std::vector<uint32_t> shown = Pixels(back);
  const std::vector<uint32_t> picture = Pixels(*background.PictureSurface());
  EXPECT_EQ(shown[0], picture[0]);
  EXPECT_EQ(shown[static_cast<size_t>(kWidth) * 7 + 4], picture[static_cast<size_t>(2 * 3 + 1)]);
}

// No memory for the block: the picture is copied tile by tile instead, and shows the same.
TEST_F(BackgroundTiling, WithoutMemoryForTheBlockThePictureIsCopiedTileByTile) {
  velmora::dxdraw::TiledBackground background(display_, Picture(7, 5));
  background.MakeSurfaces();
  const std::vector<uint32_t> picture = Pixels(*background.PictureSurface());
  TDirectDrawSurface& back = display_.BackSurface();
  back.FillSurface(0);
  const int64_t before = back.BlitCount();
  // Whole copies of 7 x 5 across 320 x 240: a block of 322 x 240.
  {
    const test_support::InjectedResults no_memory({"CreateSurface (322x240)"}, DDERR_OUTOFMEMORY);
    background.Draw(back, {3.7, -2.2});
  }
  EXPECT_FALSE(background.BlockSurface());
  // Every tile on its own: 47 columns (one cut at each side) by 49 rows.
  EXPECT_EQ(back.BlitCount() - before, 47 * 49);
  ExpectTiled(back, picture, 7, 5, {3.7, -2.2}, "7x5 without a block");
}

}  // namespace

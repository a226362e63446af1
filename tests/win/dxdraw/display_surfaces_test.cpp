// The DirectDraw layer in this process: the device windowed and full screen, picture loading,
// fills, clipped and transparent blits, the canvas, and the restore after a loss.
#include <windows.h>

#include <ddraw.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "winui/display_window.h"

namespace {

using velmora::bitmap::Image;
using velmora::dxdraw::TDirectDrawSurface;
using velmora::dxdraw::TDXDraw;

// A top-level popup that hosts the display's window, in front.
class HostWindow : public test_support::HostWindow {
 public:
  HostWindow(int width, int height, DWORD extra_style = 0)
      : test_support::HostWindow(width, height,
                                 {.extra_style = extra_style, .title = L"Display host"}) {
    SetForegroundWindow(Handle());
  }
};

velmora::bitmap::Image Filled(int width, int height, uint32_t colour) {
  return Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, colour)};
}

COLORREF PixelOf(TDirectDrawSurface& surface, int x, int y) {
  const COLORREF pixel = GetPixel(surface.SurfaceCanvas(), x, y);
  surface.ReleaseCanvas();
  return pixel;
}

class WindowedDisplay : public ::testing::Test {
 protected:
  WindowedDisplay() : host_(320, 240), window_(host_.Handle()), display_(window_) {}
  HostWindow host_;
  velmora::winui::DisplayWindow window_;
  TDXDraw display_;
};

TEST_F(WindowedDisplay, ReportsTheWindowSizeUntilItsBackSurfaceIsMade) {
  EXPECT_EQ(display_.SurfaceWidth(), 320);
  EXPECT_EQ(display_.SurfaceHeight(), 240);
  EXPECT_FALSE(display_.SurfaceReady());
  display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
  EXPECT_TRUE(display_.SurfaceReady());
  EXPECT_EQ(display_.BackSurface().PictureWidth(), 320);
  EXPECT_EQ(display_.BackSurface().PictureHeight(), 240);
  EXPECT_TRUE(display_.CopyToScreen({display_.BackSurface().PictureRect()}, window_.ScreenArea()));
  EXPECT_EQ(display_.RestoreLostSurfaces(), velmora::dxdraw::TDXDraw::Restored::NothingLost)
      << "nothing was lost";
  display_.Finalize();
  EXPECT_FALSE(display_.SurfaceReady());
}

TEST_F(WindowedDisplay, BlitsClipAndSkipBlackOnlyWhenTransparent) {
  display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
  TDirectDrawSurface& back = display_.BackSurface();
  TDirectDrawSurface picture(display_);
  // 4 x 4 white with a black centre of 2 x 2.
  velmora::bitmap::Image image = Filled(4, 4, 0xFFFFFF);
  for (int y = 1; y <= 2; ++y)
    for (int x = 1; x <= 2; ++x) image.pixels[static_cast<size_t>(y * 4 + x)] = 0;
  picture.LoadSurfaceImage(image);
  EXPECT_EQ(picture.PictureRect(), (velmora::Rect{0, 0, 4, 4}));

  // A red back surface: fill through the canvas, since fill values are in the pixel format.
  back.FillSurface(0);
  HDC dc = back.SurfaceCanvas();
  RECT all = {0, 0, 320, 240};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &all, red);
  DeleteObject(red);
  back.ReleaseCanvas();

  back.BlitSurface({10, 10}, picture.PictureRect(), picture, true);
  back.BlitSurface({20, 10}, picture.PictureRect(), picture, false);
  back.BlitSurface({-2, -2}, picture.PictureRect(), picture, false);  // clipped at the corner
  back.BlitSurface({318, 238}, picture.PictureRect(), picture, false);
  back.BlitSurface({5000, 5000}, picture.PictureRect(), picture, false);  // nothing left

  EXPECT_EQ(PixelOf(back, 10, 10), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(back, 11, 11), RGB(255, 0, 0));  // black skipped
  EXPECT_EQ(PixelOf(back, 21, 11), RGB(0, 0, 0));    // black drawn
  EXPECT_EQ(PixelOf(back, 0, 0), RGB(0, 0, 0));      // picture (2, 2)
  EXPECT_EQ(PixelOf(back, 1, 1), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(back, 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(back, 318, 238), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(back, 319, 239), RGB(0, 0, 0));
}

// The saver's form is made with WS_CLIPCHILDREN. Frames must still reach the
// screen under the Direct3D renderer that this process runs with: Wine's default one.
TEST(WindowedDisplayOnScreen, FramesReachTheScreenOverAFormThatClipsItsChildren) {
  HostWindow host(320, 240, WS_CLIPCHILDREN);
  velmora::winui::DisplayWindow window(host.Handle());
  TDXDraw display(window);
  display.Initialize(velmora::dxdraw::DisplayKind::Windowed);
  TDirectDrawSurface& back = display.BackSurface();
  const DWORD until = GetTickCount() + 1500;
  while (GetTickCount() < until) {
    test_support::PumpWaitingMessages();
    RECT all = {0, 0, 320, 240};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(back.SurfaceCanvas(), &all, red);
    DeleteObject(red);
    display.CopyToScreen({back.PictureRect()}, window.ScreenArea());
    Sleep(10);
  }
  RECT area = {};
  GetWindowRect(window.Handle(), &area);
  HDC screen = GetDC(nullptr);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const int x = area.left + (area.right - area.left) * i / 4;
      const int y = area.top + (area.bottom - area.top) * j / 4;
      EXPECT_EQ(GetPixel(screen, x, y), RGB(255, 0, 0)) << "screen point " << x << ", " << y;
    }
  }
  ReleaseDC(nullptr, screen);
}

TEST_F(WindowedDisplay, BadPictureFileLeavesTheSurfaceAsItWas) {
  display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
  TDirectDrawSurface picture(display_);
  picture.LoadSurfaceImage(Filled(3, 5, 0x00FF00));
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string bad = std::string(folder) + "velmora_bad_picture.bmp";
  std::ofstream(bad, std::ios::binary) << "BM this is not much of a bitmap";
  for (const std::wstring& path :
       {std::wstring(bad.begin(), bad.end()), std::wstring(L"Z:\\no\\such\\folder\\x.bmp")}) {
    EXPECT_THROW(picture.LoadSurfaceFile(path), std::exception);
    EXPECT_EQ(picture.PictureWidth(), 3);
    EXPECT_EQ(picture.PictureHeight(), 5);
    EXPECT_EQ(PixelOf(picture, 2, 4), RGB(0, 255, 0));
  }
  std::remove(bad.c_str());
}

TEST_F(WindowedDisplay, CanvasSettingsOutliveEachTaking) {
  display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
  TDirectDrawSurface& back = display_.BackSurface();
  back.Style().brush_clear = true;
  back.Style().font_colour = RGB(255, 255, 255);
  back.Style().font_points = 10;
  for (int round = 0; round < 2; ++round) {
    back.FillSurface(0);
    back.WriteText({0, 0}, L"FPS: 88");
    back.ReleaseCanvas();
    int white = 0, other = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 60; ++x) {
        const COLORREF pixel = PixelOf(back, x, y);
        white += pixel == RGB(255, 255, 255);
        other += pixel != RGB(255, 255, 255) && pixel != RGB(0, 0, 0);
      }
    EXPECT_GT(white, 20) << round;
    EXPECT_EQ(other, 0) << "text is plain white on black, no box, round " << round;
  }
}

// Full screen needs a display that grants the mode: the Wine virtual desktop does.
TEST(FullScreenDisplay, SixteenBitFlipChainAndRestoreAfterLoss) {
  const int desktop_width = GetSystemMetrics(SM_CXSCREEN);
  HostWindow host(640, 480);
  velmora::winui::DisplayWindow window(host.Handle());
  TDXDraw display(window);
  display.Initialize(velmora::dxdraw::DisplayKind::FullScreen);
  EXPECT_EQ(display.CurrentMode(), (velmora::dxdraw::DisplayMode{800, 600, 16}));
  EXPECT_EQ(display.SurfaceWidth(), 800);
  EXPECT_EQ(display.SurfaceHeight(), 600);
  DDPIXELFORMAT format = {};
  format.dwSize = sizeof(format);
  ASSERT_EQ(display.BackSurface().Interface()->GetPixelFormat(&format), DD_OK);
  EXPECT_EQ(format.dwRGBBitCount, 16u);
  EXPECT_EQ(display.RestoreLostSurfaces(), velmora::dxdraw::TDXDraw::Restored::NothingLost);
  display.BackSurface().FillSurface(0);
  display.Flip();

  // Another thread's window takes the foreground, as another program's would: the exclusive
  // mode goes with it, the desktop gets its own mode back, and every surface of the flip chain
  // is lost. The window stays in front until the loss has been seen.
  bool lost = false;
  {
    test_support::OtherThreadForegroundThief thief;
    lost = test_support::PumpUntil(
        [&] { return display.BackSurface().Interface()->IsLost() == DDERR_SURFACELOST; }, 5000);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desktop_width);
  }
  ASSERT_TRUE(lost) << "the flip chain was not lost; the display is "
                    << GetSystemMetrics(SM_CXSCREEN) << " pixels wide (" << desktop_width
                    << " at the start)";

  // Back in front, the next frame's check restores them, and says so.
  SetForegroundWindow(host.Handle());
  EXPECT_TRUE(test_support::PumpUntil(
      [&] { return display.RestoreLostSurfaces() == velmora::dxdraw::TDXDraw::Restored::Restored; },
      5000));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(display.RestoreLostSurfaces(), velmora::dxdraw::TDXDraw::Restored::NothingLost);
  EXPECT_NE(display.BackSurface().Interface()->IsLost(), DDERR_SURFACELOST);
  // and the restored chain takes frames again
  display.BackSurface().FillSurface(0xF800);
  display.Flip();
  EXPECT_EQ(display.BackSurface().Interface()->IsLost(), DD_OK);
  display.Finalize();
}

}  // namespace

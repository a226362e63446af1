// Clocks at different scales in one process, as on monitors of different scales: each display
// makes its pictures and background tiles at its own whole multiple, and its frames place them at
// its own lengths.
#include "saver/clock_display_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "saver/saver_state.h"
#include "support/host_window_win.h"

namespace {

using velmora::Rect;
using velmora::clock::ClockPicture;
using velmora::saver::ClockDisplay;

const wchar_t kNoFolder[] = L"Z:\\no\\such\\folder\\";
constexpr int kWidth = 400, kHeight = 300;

COLORREF BackPixel(velmora::saver::ClockDisplay& display, int x, int y) {
  velmora::dxdraw::TDirectDrawSurface& back = display.Device().BackSurface();
  const COLORREF pixel = GetPixel(back.SurfaceCanvas(), x, y);
  back.ReleaseCanvas();
  return pixel;
}

// A frame at rest in the middle of the display at 03:00:00, at the display's scale.
void DrawClockAtThree(velmora::saver::ClockDisplay& display, velmora::saver::SaverState& saver) {
  const velmora::saver::FrameReadiness ready = display.NewFrame();
  ASSERT_TRUE(ready.draw) << "the display has a surface";
  velmora::saver::TurnOff(ready.off, saver.settings);
  velmora::clock::ClockMotion clock;
  clock.model.ResetClockModel(kWidth, kHeight);
  velmora::clock::ComposeFrame(display, clock, display.Scale(),
                               velmora::saver::FrameFeaturesOf(saver), [] {
                                 return velmora::TimeOfDay{3, 0, 0};
                               });
}

struct ScaledClock {
  int dpi;
  int multiple;
};

TEST(ClockDisplayScale, TwoClocksDrawTheirPicturesAtTheirOwnMultiples) {
  const std::array<ScaledClock, 2> clocks = {{{96, 1}, {192, 2}}};
  std::array<test_support::HostWindow, 2> hosts = {
      test_support::HostWindow(kWidth, kHeight, {.left = 0}),
      test_support::HostWindow(kWidth, kHeight, {.left = kWidth + 20})};
  std::array<std::unique_ptr<velmora::saver::ClockDisplay>, 2> displays;
  for (int i = 0; i < 2; ++i) {
    displays[i] = std::make_unique<ClockDisplay>(hosts[i].Handle(), kNoFolder);
    displays[i]->SetScale(velmora::clock::ScaleForDpi(clocks[i].dpi));
    displays[i]->Open();
  }
  // Both drawn before either is checked: one display's scale must not reach the other's.
  std::array<velmora::saver::SaverState, 2> savers;
  for (int i = 0; i < 2; ++i) DrawClockAtThree(*displays[i], savers[i]);
  for (int i = 0; i < 2; ++i) {
    const int n = clocks[i].multiple;
    SCOPED_TRACE(clocks[i].dpi);
    ClockDisplay& display = *displays[i];
    for (const velmora::clock::ClockPicture dot :
         {ClockPicture::Centre, ClockPicture::Second, ClockPicture::Minute, ClockPicture::Hour})
      EXPECT_EQ(display.PictureRect(dot), (Rect{0, 0, 5 * n, 5 * n}));
    // The built-in dot's core is its middle pixel, (2, 2); enlarged, the block from (2n, 2n). Its
    // corner pixels are black, so not drawn.
    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_EQ(BackPixel(display, cx + 2 * n, cy + 2 * n), RGB(0, 255, 0)) << "centre";
    EXPECT_EQ(BackPixel(display, cx + 3 * n - 1, cy + 3 * n - 1), RGB(0, 255, 0)) << "centre";
    EXPECT_EQ(BackPixel(display, cx, cy), RGB(0, 0, 0)) << "the centre dot's corner";
    // The first and tenth hour dots, 8 and 80 pixels right of the centre at 96 dpi.
    EXPECT_EQ(BackPixel(display, cx + 8 * n + 2 * n, cy + 2 * n), RGB(255, 0, 0)) << "hour dot 1";
    EXPECT_EQ(BackPixel(display, cx + 80 * n + 2 * n, cy + 2 * n), RGB(255, 0, 0)) << "hour dot 10";
  }
}

TEST(ClockDisplayScale, ANewScaleMakesThePicturesAndBackgroundAgainAtItsMultiple) {
  test_support::HostWindow host(kWidth, kHeight);
  velmora::saver::ClockDisplay display(host.Handle(), kNoFolder);
  // Two pixels, blue then yellow: enlarged, each is a square block of its own colour.
  display.SetUpBackground({2, 1, {0x0000FF, 0xFFFF00}});
  display.Open();
  const struct {
    int dpi;
    int multiple;
  } scales[] = {{96, 1}, {240, 3}, {120, 1}, {10000, 5}};
  for (const auto& scale : scales) {
    SCOPED_TRACE(scale.dpi);
    const int n = scale.multiple;
    display.SetScale(velmora::clock::ScaleForDpi(scale.dpi));
    const velmora::saver::FrameReadiness ready = display.NewFrame();
    ASSERT_TRUE(ready.draw);
    EXPECT_FALSE(ready.off.background);
    EXPECT_EQ(display.PictureRect(velmora::clock::ClockPicture::Hour), (Rect{0, 0, 5 * n, 5 * n}));
    display.FillSurface();
    display.DrawBackground({0, 0});
    display.PresentFrame();
    for (int x = 0; x < 2 * n; ++x)
      for (int y = 0; y < n; ++y)
        ASSERT_EQ(BackPixel(display, x, y), x < n ? RGB(0, 0, 255) : RGB(255, 255, 0))
            << x << "," << y;
    // The tiles repeat at the enlarged size.
    EXPECT_EQ(BackPixel(display, 2 * n, 0), RGB(0, 0, 255));
  }
}

}  // namespace

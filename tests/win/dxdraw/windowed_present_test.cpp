// What a windowed present puts in the display control's window, read back from the window: the
// parts it is given, the whole frame after a present that failed (GDI's copy among them) or a
// repaint, and a stretched copy when the window and the back surface differ in size; copied
// through GDI and through the primary surface. Read back only where presents reach the window's
// pixels (the test "win_gdi_renderer" under Wine); skipped elsewhere.
#include <windows.h>

#include <ddraw.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxdraw/dx_draw_win.h"
#include "dxdraw/dx_error_win.h"
#include "support/host_window_win.h"
#include "support/window_pixels_win.h"
#include "support/wine_renderer_win.h"

namespace {

using velmora::Rect;

// Each test runs with both ways of copying to the window: through GDI and through the primary.
class WindowedPresentTest : public ::testing::TestWithParam<bool> {
 protected:
  static constexpr int kWidth = 200, kHeight = 150;
  // Surface values of a 32-bit display; the colours GDI reads back from the window.
  static constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

  void SetUp() override {
    if (!test_support::PresentsReachWindowPixels())
      GTEST_SKIP() << "presents do not reach the window's pixels under this renderer";
    display_.Pacing.Enabled = false;
    display_.Initialize();
    display_.CopyThroughGdi = GetParam();
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    display_.BackSurface().Interface()->GetSurfaceDesc(&desc);
    if (desc.ddpfPixelFormat.dwRGBBitCount != 32) GTEST_SKIP() << "not a 32-bit display";
  }
  void TearDown() override {
    dxdraw::SetResultFilter({});
    display_.Finalize();
  }

  COLORREF Shown(int x, int y) {
    return test_support::CaptureClientArea(display_.Handle()).At(x, y);
  }

  test_support::HostWindow host_{kWidth, kHeight};
  dxdraw::TDXDraw display_{host_.Handle()};
};

TEST_P(WindowedPresentTest, AFailedPresentIsFollowedByAWholeOne) {
  dxdraw::TDirectDrawSurface& back = display_.BackSurface();
  back.FillSurface(0);
  display_.PresentChanged({});  // the first present copies the whole surface anyway
  back.FillRect({10, 10, 30, 30}, kRed);
  display_.PresentChanged({{10, 10, 30, 30}});
  EXPECT_EQ(Shown(20, 20), RGB(255, 0, 0));

  // A surface lost while presenting: nothing is thrown. The blue square changed before it, and
  // is left out of the next present's parts, as if that present had been given it.
  back.FillRect({100, 100, 120, 120}, kBlue);
  dxdraw::SetResultFilter([](std::string_view call, HRESULT result) {
    return call == "Lock (present)" || call == "Blt (present)" ? DDERR_SURFACELOST : result;
  });
  EXPECT_NO_THROW(display_.PresentChanged({{0, 0, 1, 1}}));
  dxdraw::SetResultFilter({});

  // The next present is given only its own change, but copies everything.
  back.FillRect({50, 10, 60, 20}, kRed);
  display_.PresentChanged({{50, 10, 60, 20}});
  EXPECT_EQ(Shown(110, 110), RGB(0, 0, 255));
  EXPECT_EQ(Shown(55, 15), RGB(255, 0, 0));

  // Any other failure to present is the display's failure.
  dxdraw::SetResultFilter([](std::string_view call, HRESULT result) {
    return call == "Lock (present)" || call == "Blt (present)" ? DDERR_GENERIC : result;
  });
  EXPECT_THROW(display_.PresentChanged({{0, 0, 1, 1}}), dxdraw::DirectDrawError);
}

// GDI giving no device context, or copying no rows: the present fails, and the next one copies
// the whole frame, though given only its own change.
TEST_P(WindowedPresentTest, ACopyThatDidNotReachTheWindowFailsThePresent) {
  if (!GetParam()) GTEST_SKIP() << "copies through GDI only";
  dxdraw::TDirectDrawSurface& back = display_.BackSurface();
  for (const char* failing : {"GetDC (present)", "SetDIBitsToDevice (present)"}) {
    SCOPED_TRACE(failing);
    back.FillSurface(0);
    display_.PresentFrame();
    ASSERT_EQ(Shown(110, 110), RGB(0, 0, 0));
    // Changed before the failing present, and not among its parts.
    back.FillRect({100, 100, 120, 120}, kBlue);
    static const char* fails;
    fails = failing;
    dxdraw::SetResultFilter(
        [](std::string_view call, HRESULT result) { return call == fails ? E_FAIL : result; });
    EXPECT_THROW(display_.PresentChanged({{0, 0, 1, 1}}), dxdraw::DirectDrawError);
    dxdraw::SetResultFilter({});
    back.FillRect({50, 10, 60, 20}, kRed);
    display_.PresentChanged({{50, 10, 60, 20}});
    EXPECT_EQ(Shown(110, 110), RGB(0, 0, 255));
    EXPECT_EQ(Shown(55, 15), RGB(255, 0, 0));
  }
}

TEST_P(WindowedPresentTest, ACoveredWindowIsCopiedWholeOnceUncovered) {
  dxdraw::TDirectDrawSurface& back = display_.BackSurface();
  back.FillSurface(0);
  back.FillRect({10, 10, 30, 30}, kRed);
  display_.PresentChanged({});
  // Painted over by GDI, as when another window lay over it; the system asks for a repaint.
  HDC dc = GetDC(display_.Handle());
  RECT over = {0, 0, 40, 40};
  FillRect(dc, &over, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(display_.Handle(), dc);
  InvalidateRect(display_.Handle(), &over, FALSE);
  UpdateWindow(display_.Handle());
  display_.PresentChanged({});
  EXPECT_EQ(Shown(20, 20), RGB(255, 0, 0));
  EXPECT_EQ(Shown(5, 5), RGB(0, 0, 0));
}

TEST_P(WindowedPresentTest, AWindowOfAnotherSizeGetsTheFrameStretched) {
  dxdraw::TDirectDrawSurface& back = display_.BackSurface();
  back.FillSurface(0);
  back.FillRect({0, 0, kWidth / 2, kHeight}, kBlue);
  // The window grows to twice the surface's size, as before the display is made again.
  MoveWindow(host_.Handle(), 0, 0, 2 * kWidth, 2 * kHeight, TRUE);
  display_.FitParent();
  display_.PresentChanged({{0, 0, 5, 5}});
  EXPECT_EQ(Shown(2 * kWidth / 2 - 10, 2 * kHeight - 10), RGB(0, 0, 255));
  EXPECT_EQ(Shown(2 * kWidth / 2 + 10, 10), RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(CopiedThrough, WindowedPresentTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Gdi" : "PrimarySurface");
                         });

}  // namespace

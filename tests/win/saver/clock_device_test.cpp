// The frame composition and the picture loading drawn through the saver's display objects on
// DirectDraw: a frame at rest at 03:00:00 lands its text and dots on the pixels the face
// geometry gives; what could not be had comes back from their create; frames copied where they
// changed show what whole frames show.
#include "saver/clock_device_win.h"

#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dxdraw/dx_error_win.h"
#include "saver/clock_pictures.h"
#include "saver/frame_composer.h"
#include "support/clock_device_probe_win.h"
#include "support/host_window_win.h"
#include "support/window_pixels_win.h"
#include "support/wine_renderer_win.h"

namespace {

using test_support::ClockDeviceProbe;

const wchar_t kNoFolder[] = L"Z:\\no\\such\\folder\\";

class ClockDeviceTest : public ::testing::Test {
 protected:
  ClockDeviceTest() : host_(800, 600) {
    display_ = std::make_unique<dxdraw::TDXDraw>(host_.Handle());
    device_ = std::make_unique<velmora::ClockDevice>(*display_, kNoFolder);
    display_->Initialize();
  }
  ~ClockDeviceTest() override {
    device_->Invalidate();
    display_->Finalize();
  }

  COLORREF Pixel(int x, int y) {
    const COLORREF pixel = GetPixel(display_->BackSurface().SurfaceCanvas(), x, y);
    display_->BackSurface().ReleaseCanvas();
    return pixel;
  }

  test_support::HostWindow host_;
  std::unique_ptr<dxdraw::TDXDraw> display_;
  std::unique_ptr<velmora::ClockDevice> device_;
};

TEST_F(ClockDeviceTest, NoPictureFolderGivesDotsAndTextAtTheirPlaces) {
  velmora::SaverState state;
  state.Settings.Pictures = true;
  velmora::TurnOff(device_->Create(), state.Settings);
  EXPECT_FALSE(state.Settings.Pictures);
  EXPECT_EQ(device_->PictureRect(velmora::ClockPicture::Hour), (velmora::Rect{0, 0, 5, 5}));

  state.Model.ResetClockModel(800, 600);
  velmora::ComposeFrame(*device_, state, [] { return velmora::TimeOfDay{3, 0, 0}; });

  // Dot cores, two pixels in from each picture's top-left corner.
  EXPECT_EQ(Pixel(402, 302), RGB(0, 255, 0));    // centre at (400, 300)
  EXPECT_EQ(Pixel(410, 302), RGB(255, 0, 0));    // hour dot 1 at (408, 300)
  EXPECT_EQ(Pixel(522, 302), RGB(255, 0, 0));    // hour dot 15 at (520, 300)
  EXPECT_EQ(Pixel(402, 290), RGB(255, 255, 0));  // minute dot 1 at (400, 288)
  EXPECT_EQ(Pixel(402, 77), RGB(0, 255, 0));     // second dot 15 at (400, 75)
  EXPECT_EQ(Pixel(400, 300), RGB(0, 0, 0));      // black dot corners are not drawn

  // "XII" with its top-left corner at (400, 100): white text there, none left of it.
  int white = 0;
  for (int y = 100; y < 116; ++y)
    for (int x = 400; x < 420; ++x) white += Pixel(x, y) == RGB(255, 255, 255);
  EXPECT_GT(white, 10);
  for (int y = 100; y < 116; ++y) EXPECT_EQ(Pixel(398, y), RGB(0, 0, 0));
}

// A background picture that decodes but cannot become a surface (too large for the display, no
// memory): the background goes off without a word, and the clock's own pictures are made.
TEST_F(ClockDeviceTest, BackgroundThatCannotBecomeASurfaceTurnsItselfOff) {
  velmora::Image picture{300, 7, std::vector<uint32_t>(300 * 7, 0x3050A0)};
  device_->SetUpBackground(picture);
  dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
    return call == "CreateSurface (300x7)" ? DDERR_OUTOFMEMORY : result;
  });
  velmora::UnavailableFeatures unavailable;
  EXPECT_NO_THROW(unavailable = device_->Create());
  dxdraw::SetResultFilter({});
  EXPECT_TRUE(unavailable.background);
  EXPECT_TRUE(unavailable.numeral_pictures) << "no picture folder";
  EXPECT_EQ(device_->PictureRect(velmora::ClockPicture::Hour), (velmora::Rect{0, 0, 5, 5}));
  // The next create (after a lost display) does not try again: the background is gone.
  EXPECT_FALSE(device_->Create().background);
  EXPECT_EQ(ClockDeviceProbe::Background(*device_), nullptr);
  // Nothing of the picture is drawn.
  display_->BackSurface().FillSurface(0x123456);
  device_->FillSurface();
  device_->DrawBackground({0, 0});
  device_->PresentFrame();
  EXPECT_EQ(Pixel(10, 3), RGB(0, 0, 0));
}

// A windowed frame fills, lays its background and copies to the screen only what changed since
// the last one. Frame by frame, over black, a resting and a drifting background, with the
// read-out and text numerals on and off and a restore between, its back surface must equal one
// drawn whole, and its window must show its back surface.
// Run with both ways of copying to the window: through GDI and through the primary surface.
class WindowedChangesTest : public ::testing::TestWithParam<bool> {
 protected:
  struct Clock {
    Clock(int left, bool whole, bool gdi)
        : host(kWidth, kHeight, {.left = left, .top = 0}),
          display(std::make_unique<dxdraw::TDXDraw>(host.Handle())),
          device(std::make_unique<velmora::ClockDevice>(*display, kNoFolder)) {
      through_gdi = gdi;
      present::FrameDelivery& delivery = ClockDeviceProbe::Delivery(*device);
      ClockDeviceProbe::DrawWhole(delivery, whole);
      ClockDeviceProbe::Unpaced(delivery);
      device->SetUpBackground(Background());
      display->Initialize();
      Restore();
      state.Model.Lag = 0.8;
      state.Model.Amplitude = 50;
      state.Model.ResetClockModel(kWidth, kHeight);
    }
    ~Clock() {
      device->Invalidate();
      display->Finalize();
    }
    // What a frame does when the display's surfaces come back.
    void Restore() {
      velmora::TurnOff(device->Create(), state.Settings);
      ClockDeviceProbe::CopyThroughGdi(ClockDeviceProbe::Delivery(*device), through_gdi);
    }
    test_support::Pixels Back() {
      const test_support::Pixels pixels =
          test_support::CaptureDC(display->BackSurface().SurfaceCanvas(), kWidth, kHeight);
      display->BackSurface().ReleaseCanvas();
      return pixels;
    }

    test_support::HostWindow host;
    std::unique_ptr<dxdraw::TDXDraw> display;
    std::unique_ptr<velmora::ClockDevice> device;
    velmora::SaverState state;
    bool through_gdi = false;
  };

  static constexpr int kWidth = 480, kHeight = 360;

  static velmora::Image Background() {
    velmora::Image picture{7, 5, std::vector<uint32_t>(35)};
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = 0x203040 + static_cast<uint32_t>(i) * 0x010305;
    return picture;
  }
};

TEST_P(WindowedChangesTest, FramesCopiedWhereTheyChangedShowWhatWholeFramesShow) {
  // The window's pixels are checked where they show the presents (the test "win_gdi_renderer").
  const bool window_shows_presents = test_support::PresentsReachWindowPixels();
  if (!window_shows_presents) std::puts("Wine's default renderer: the window is not read back");
  Clock tracked(0, false, GetParam()), whole(kWidth + 20, true, GetParam());
  int frame = 0;
  for (int phase = 0; phase < 6; ++phase) {
    for (Clock* clock : {&tracked, &whole}) {
      velmora::SaverSettings& settings = clock->state.Settings;
      settings.Background = phase >= 2;
      settings.BackgroundMove = phase == 3 || phase == 5;
      settings.ShowFps = phase % 2 == 1;
      // Lost and restored surfaces: the next frame is known nowhere.
      if (phase == 4) clock->Restore();
    }
    ASSERT_FALSE(tracked.state.Settings.Pictures);  // numerals as text, whose extent is measured
    for (int i = 0; i < 25; ++i, ++frame) {
      for (Clock* clock : {&tracked, &whole}) {
        if (frame % 8 == 0) clock->state.Model.JumpTarget(kWidth, kHeight);
        ASSERT_TRUE(clock->device->NewFrame().has_value());
        const velmora::FrameResult result = velmora::ComposeFrame(*clock->device, clock->state, [] {
          return velmora::TimeOfDay{10, 10, 30};
        });
        ASSERT_FALSE(result.numerals_failure);
      }
      const test_support::Pixels back = tracked.Back();
      ASSERT_EQ(back.colours, whole.Back().colours) << "frame " << frame;
      if (window_shows_presents) {
        ASSERT_EQ(test_support::CaptureClientArea(tracked.display->Handle()).colours, back.colours)
            << "frame " << frame;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CopiedThrough, WindowedChangesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Gdi" : "PrimarySurface");
                         });

}  // namespace

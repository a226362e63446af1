// The frame composition and the picture loading drawn through the saver's display objects on
// DirectDraw: a frame at rest at 03:00:00 lands its text and dots on the pixels the face
// geometry gives.
#include "saver/clock_device_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "saver/clock_pictures.h"
#include "saver/frame_composer.h"
#include "support/host_window_win.h"

namespace {

class ClockDeviceTest : public ::testing::Test {
 protected:
  ClockDeviceTest() : host_(800, 600) {
    display_ = std::make_unique<dxdraw::TDXDraw>(host_.Handle());
    device_ = std::make_unique<velmora::ClockDevice>(*display_);
    // What the saver form's initialise and restore handlers do.
    display_->Initialize();
    device_->CreateDeviceObjects();
    device_->RestoreDeviceObjects();
  }
  ~ClockDeviceTest() override {
    device_->InvalidateDeviceObjects();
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
  state.Flags.pictures = true;
  velmora::RestoreClockPictures(*device_, L"Z:\\no\\such\\folder\\", state.Flags.pictures);
  EXPECT_FALSE(state.Flags.pictures);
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

}  // namespace

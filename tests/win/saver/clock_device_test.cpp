// The frame composition and the picture loading drawn through the saver's display objects on
// DirectDraw: a frame at rest at 03:00:00 lands its text and dots on the pixels the face
// geometry gives.
#include "saver/clock_device_win.h"

#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dxdraw/dx_error_win.h"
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
    bool background = false;
    device_->RestoreDeviceObjects(background);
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

// A background picture that decodes but cannot become a surface (too large for the display, no
// memory): the background goes off without a word, and the clock's own pictures are made.
TEST_F(ClockDeviceTest, BackgroundThatCannotBecomeASurfaceTurnsItselfOff) {
  velmora::Image picture{300, 7, std::vector<uint32_t>(300 * 7, 0x3050A0)};
  device_->SetUpBackground(picture);
  dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
    return call == "CreateSurface (300x7)" ? DDERR_OUTOFMEMORY : result;
  });
  bool background = true;
  EXPECT_NO_THROW(device_->RestoreDeviceObjects(background));
  dxdraw::SetResultFilter({});
  EXPECT_FALSE(background);
  // The next restore (after a lost display) does not try again: the holder has its own picture.
  background = true;
  device_->RestoreDeviceObjects(background);
  EXPECT_TRUE(background);
  EXPECT_EQ(device_->DXImageList1.Item(0).Picture.width, 1);
  // Nothing of the picture is drawn.
  device_->FillSurface(0);
  device_->DrawSprites(0, 0);
  EXPECT_EQ(Pixel(10, 3), RGB(0, 0, 0));
}

}  // namespace

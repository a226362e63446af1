// The frame composition and the picture loading drawn through the saver's DirectDraw layer:
// a frame at rest at 03:00:00 lands its text and dots on the pixels the face geometry gives.
#include "saver/saver_display_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "drawing/bitmap_file.h"
#include "drawing/picture_limit.h"
#include "saver/builtin_pictures.h"

namespace {

using dxdraw::TDirectDrawSurface;

class SaverDisplayTest : public ::testing::Test {
 protected:
  SaverDisplayTest() {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"VelmoraTestSaverDisplayHost";
    RegisterClassW(&window_class);
    host_ = CreateWindowExW(0, window_class.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 800,
                            600, nullptr, nullptr, window_class.hInstance, nullptr);
    display_ = std::make_unique<dxdraw::TDXDraw>(host_);
    images_ = std::make_unique<dxdraw::TDXImageList>(*display_);
    for (auto item : {velmora::BuiltinPicture::Nop, velmora::BuiltinPicture::Plupp,
                      velmora::BuiltinPicture::Plupp1, velmora::BuiltinPicture::Plupp0})
      images_->Add(
          "",
          velmora::drawing::DecodePackedBitmap(velmora::BuiltinPictureBytes(item),
                                               velmora::drawing::kLargestBuiltinPicturePixels),
          true);
    sprites_ = std::make_unique<dxdraw::TDXSpriteEngine>(*display_);
    display_->Initialize();
    for (auto& surface : surfaces_) surface = std::make_unique<TDirectDrawSurface>(*display_);
    dxdraw::CanvasStyle& canvas = display_->BackSurface().Style();
    canvas.brush_clear = true;
    canvas.font_colour = RGB(255, 255, 255);
    canvas.font_points = 10;
    saver_display_ = std::make_unique<velmora::SaverDisplay>(
        *display_, *sprites_, timer_, *images_,
        [this](velmora::ClockSurface surface) -> TDirectDrawSurface& {
          return *surfaces_[static_cast<size_t>(surface)];
        });
  }
  ~SaverDisplayTest() override {
    for (auto& surface : surfaces_) surface.reset();
    display_->Finalize();
    DestroyWindow(host_);
  }

  COLORREF Pixel(int x, int y) {
    const COLORREF pixel = GetPixel(display_->BackSurface().SurfaceCanvas(), x, y);
    display_->BackSurface().ReleaseCanvas();
    return pixel;
  }

  HWND host_ = nullptr;
  std::unique_ptr<dxdraw::TDXDraw> display_;
  std::unique_ptr<dxdraw::TDXImageList> images_;
  std::unique_ptr<dxdraw::TDXSpriteEngine> sprites_;
  dxdraw::TDXTimer timer_;
  std::array<std::unique_ptr<TDirectDrawSurface>, velmora::kClockSurfaceCount> surfaces_;
  std::unique_ptr<velmora::SaverDisplay> saver_display_;
};

TEST_F(SaverDisplayTest, NoPictureFolderGivesDotsAndTextAtTheirPlaces) {
  bool pictures = true;
  velmora::RestoreClockPictures(*saver_display_, L"Z:\\no\\such\\folder\\", pictures);
  EXPECT_FALSE(pictures);
  EXPECT_EQ(saver_display_->PictureWidth(velmora::ClockSurface::Hour), 5);

  velmora::ClockModel model;
  model.Amplitude = 0;
  model.ResetClockModel(800, 600);
  velmora::SaverFlags flags;
  flags.pictures = false;
  velmora::ComposeFrame(*saver_display_, model, flags, [] { return velmora::TimeOfDay{3, 0, 0}; });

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

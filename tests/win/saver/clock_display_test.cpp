// The frame composition and the picture loading drawn through a clock's display on DirectDraw: a
// frame at rest at 03:00:00 lands its text and dots on the pixels the face geometry gives; what
// could not be had comes back from the frame start that makes the pictures; displays are objects
// of their own, side by side, closed in any order and opened again; frames copied where they
// changed show what whole frames show, and full-screen frames are painted whole.
#include "saver/clock_display_win.h"

#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "clock/clock_pictures.h"
#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "dxdraw/dx_error_win.h"
#include "saver/saver_state.h"
#include "support/host_window_win.h"
#include "support/injected_results_win.h"
#include "support/window_pixels_win.h"
#include "support/wine_renderer_win.h"

namespace {

using test_support::InjectedResults;
using velmora::saver::ClockDisplay;

const wchar_t kNoFolder[] = L"Z:\\no\\such\\folder\\";

COLORREF BackPixel(velmora::saver::ClockDisplay& display, int x, int y) {
  velmora::dxdraw::TDirectDrawSurface& back = display.Device().BackSurface();
  const COLORREF pixel = GetPixel(back.SurfaceCanvas(), x, y);
  back.ReleaseCanvas();
  return pixel;
}

// A frame at rest at 03:00:00 on a display of `width` x `height`, as the saver's frame draws it;
// what its start gave as not to be had is turned off in `state`.
void DrawClockAtThree(velmora::saver::ClockDisplay& display, velmora::saver::SaverState& state,
                      int width, int height) {
  const velmora::saver::FrameReadiness ready = display.NewFrame();
  ASSERT_TRUE(ready.draw) << "the display has a surface";
  velmora::saver::TurnOff(ready.off, state.settings);
  velmora::clock::ClockMotion clock;
  clock.model.ResetClockModel(width, height);
  velmora::clock::ComposeFrame(display, clock, display.Scale(),
                               velmora::saver::FrameFeaturesOf(state), [] {
                                 return velmora::TimeOfDay{3, 0, 0};
                               });
}

class ClockDisplayTest : public ::testing::Test {
 protected:
  ClockDisplayTest() : host_(800, 600) {
    display_ = std::make_unique<velmora::saver::ClockDisplay>(host_.Handle(), kNoFolder);
    display_->Open();
  }

  COLORREF Pixel(int x, int y) { return BackPixel(*display_, x, y); }

  test_support::HostWindow host_;
  std::unique_ptr<velmora::saver::ClockDisplay> display_;
};

TEST_F(ClockDisplayTest, NoPictureFolderGivesDotsAndTextAtTheirPlaces) {
  velmora::saver::SaverState state;
  state.settings.Pictures = true;
  DrawClockAtThree(*display_, state, 800, 600);
  EXPECT_FALSE(state.settings.Pictures);
  EXPECT_EQ(display_->PictureRect(velmora::clock::ClockPicture::Hour), (velmora::Rect{0, 0, 5, 5}));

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

// The dots, the text and the background at the display's brightness, taken within 10 to 100; a
// new brightness makes the objects again, and 100 draws them as ever.
TEST_F(ClockDisplayTest, BrightnessDimsTheDotsTheTextAndTheBackground) {
  display_->SetUpBackground({4, 4, std::vector<uint32_t>(16, 0x60A0FE)});
  const struct {
    int32_t percent;
    int full;           // what 255 becomes
    COLORREF backdrop;  // the background's 96, 160, 254
  } cases[] = {
      {50, 128, RGB(48, 80, 127)},   {0, 26, RGB(10, 16, 25)},  {-1, 26, RGB(10, 16, 25)},
      {150, 255, RGB(96, 160, 254)}, {10, 26, RGB(10, 16, 25)}, {100, 255, RGB(96, 160, 254)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    display_->SetBrightness(c.percent);
    velmora::saver::SaverState state;
    state.settings.Background = true;
    DrawClockAtThree(*display_, state, 800, 600);
    EXPECT_EQ(Pixel(402, 302), RGB(0, c.full, 0));       // the centre's core
    EXPECT_EQ(Pixel(410, 302), RGB(c.full, 0, 0));       // an hour dot's
    EXPECT_EQ(Pixel(402, 290), RGB(c.full, c.full, 0));  // a minute dot's
    EXPECT_EQ(Pixel(10, 590), c.backdrop);
    // "XII" at (400, 100): its brightest pixels are the text colour.
    int brightest = 0;
    for (int y = 100; y < 116; ++y)
      for (int x = 400; x < 420; ++x) {
        const COLORREF pixel = Pixel(x, y);
        if (GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel))
          brightest = std::max(brightest, static_cast<int>(GetRValue(pixel)));
      }
    EXPECT_EQ(brightest, c.full);
  }
}

// A background picture that decodes but cannot become a surface (too large for the display, no
// memory): the background goes off without a word, and the clock's own pictures are made.
TEST_F(ClockDisplayTest, BackgroundThatCannotBecomeASurfaceTurnsItselfOff) {
  velmora::bitmap::Image picture{300, 7, std::vector<uint32_t>(300 * 7, 0x3050A0)};
  display_->SetUpBackground(picture);
  static int tries;
  tries = 0;
  std::optional<InjectedResults> no_block;
  no_block.emplace([](std::string_view call, HRESULT result) -> HRESULT {
    if (call != "CreateSurface (300x7)") return result;
    ++tries;
    return DDERR_OUTOFMEMORY;
  });
  velmora::saver::FrameReadiness ready;
  EXPECT_NO_THROW(ready = display_->NewFrame());
  ASSERT_TRUE(ready.draw);
  EXPECT_TRUE(ready.off.background);
  EXPECT_TRUE(ready.off.numeral_pictures) << "no picture folder";
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(display_->PictureRect(velmora::clock::ClockPicture::Hour), (velmora::Rect{0, 0, 5, 5}));
  // The next display's pictures do not try again: the background is gone.
  display_->Close();
  display_->Open();
  ready = display_->NewFrame();
  no_block.reset();
  ASSERT_TRUE(ready.draw);
  EXPECT_FALSE(ready.off.background);
  EXPECT_EQ(tries, 1);
  // Nothing of the picture is drawn.
  display_->Device().BackSurface().FillSurface(0x123456);
  display_->FillSurface();
  display_->DrawBackground({0, 0});
  display_->PresentFrame();
  EXPECT_EQ(Pixel(10, 3), RGB(0, 0, 0));
}

// A form holds any number of displays: two side by side draw their own frames; either closes
// without the other noticing, in either order; and one closed and opened again makes its
// pictures anew at its next frame's start.
TEST(ClockDisplays, TwoSideBySideCloseInEitherOrderAndOpenAgain) {
  constexpr int kWidth = 400, kHeight = 300;
  for (const int closes_first : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "display " << closes_first << " closes first");
    std::array<test_support::HostWindow, 2> hosts = {
        test_support::HostWindow(kWidth, kHeight, {.left = 0}),
        test_support::HostWindow(kWidth, kHeight, {.left = kWidth + 20})};
    std::array<std::unique_ptr<velmora::saver::ClockDisplay>, 2> displays;
    std::array<velmora::saver::SaverState, 2> states;
    for (int i = 0; i < 2; ++i) {
      displays[i] = std::make_unique<ClockDisplay>(hosts[i].Handle(), kNoFolder);
      displays[i]->Open();
    }
    // The centre dot's core and the first hour dot's, right of it at 03:00. `made` when the
    // frame's start makes the display's pictures, and so says again that the numeral pictures
    // cannot be had.
    const auto expect_clock = [&](int i, const char* when, bool made) {
      SCOPED_TRACE(testing::Message() << "display " << i << ", " << when);
      states[i].settings.Pictures = true;
      DrawClockAtThree(*displays[i], states[i], kWidth, kHeight);
      EXPECT_EQ(BackPixel(*displays[i], kWidth / 2 + 2, kHeight / 2 + 2), RGB(0, 255, 0));
      EXPECT_EQ(BackPixel(*displays[i], kWidth / 2 + 10, kHeight / 2 + 2), RGB(255, 0, 0));
      EXPECT_EQ(states[i].settings.Pictures, !made) << "no picture folder";
    };
    const int other = 1 - closes_first;
    expect_clock(0, "both open", true);
    expect_clock(1, "both open", true);
    displays[closes_first]->Close();
    EXPECT_FALSE(displays[closes_first]->IsOpen());
    EXPECT_FALSE(displays[closes_first]->NewFrame().draw) << "no frame while closed";
    expect_clock(other, "the other closed", false);
    displays[closes_first]->Open();
    expect_clock(closes_first, "opened again", true);
    expect_clock(other, "the other opened again", false);
    displays[other]->Close();
    expect_clock(closes_first, "the other closed now", false);
    displays[closes_first]->Close();
    displays[other]->Open();
    expect_clock(other, "opened again last", true);
  }
}

// A flip chain's back buffer holds an older frame after the flip: a display opened full screen
// paints every frame whole, so that nothing of the frame before last shows under the next one.
TEST(ClockDisplayFullScreen, EveryFrameIsPaintedWhole) {
  test_support::HostWindow host(640, 480);
  ClockDisplay display(host.Handle(), kNoFolder);
  // Flips go only while the display's window is in front.
  SetForegroundWindow(host.Handle());
  display.SetFullScreen(true);
  display.Open();
  static int flips;
  flips = 0;
  std::optional<InjectedResults> counting;
  counting.emplace([](std::string_view call, HRESULT result) {
    if (call == "Flip") ++flips;
    return result;
  });
  // The hour dot (red, 5 x 5) of each frame; the last two at one place.
  const velmora::Point dots[] = {{100, 100}, {300, 200}, {300, 200}};
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(display.NewFrame().draw);
    display.FillSurface();
    display.BlitPicture(velmora::clock::ClockPicture::Hour, dots[frame]);
    EXPECT_EQ(BackPixel(display, 302, 202), frame == 0 ? RGB(0, 0, 0) : RGB(255, 0, 0));
    EXPECT_EQ(BackPixel(display, 102, 102), frame == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0));
    display.PresentFrame();
  }
  counting.reset();
  EXPECT_EQ(flips, 3) << "each frame flipped";
  display.Close();
}

// A windowed frame fills, lays its background and copies to the screen only what changed since
// the last one, with its text from stamps where they are exact. Frame by frame, over black, a
// resting and a drifting background, with the read-out and text numerals on and off and a
// restore between, its back surface must equal one drawn whole with its text written on the
// canvas, and its window must show its back surface.
// Run with both ways of copying to the window (through GDI and through the primary surface), at
// 96 dpi and at 192 dpi on a window twice the size, where the text is smoothed.
class GdiWindowedChangesTest : public ::testing::TestWithParam<std::tuple<bool, int>> {
 protected:
  struct Clock {
    Clock(int left, bool whole, bool gdi, const velmora::clock::DisplayScale& scale)
        : width(kWidth * scale.picture_multiple),
          height(kHeight * scale.picture_multiple),
          host(width, height, {.left = left, .top = 0}),
          display(std::make_unique<velmora::saver::ClockDisplay>(
              host.Handle(), kNoFolder,
              velmora::present::DeliveryOptions{
                  .draw_whole = whole,
                  .paced = false,
                  // The whole frames' window may reach past the screen, where the primary
                  // surface refuses a copy; their back surface is what is compared.
                  .route = gdi || whole ? velmora::present::CopyRoute::Gdi
                                        : velmora::present::CopyRoute::PrimarySurface,
                  .text_stamps = !whole})) {
      display->SetScale(scale);
      display->SetUpBackground(Background());
      display->Open();
      StartFrame();
      motion.model.Lag = 0.8;
      motion.model.Amplitude = velmora::clock::ScaledAmplitude(50, scale);
      motion.model.ResetClockModel(width, height);
    }
    // A frame's start, as the saver's: the pictures made where missing, what could not be had
    // turned off.
    void StartFrame() {
      const velmora::saver::FrameReadiness ready = display->NewFrame();
      ASSERT_TRUE(ready.draw);
      velmora::saver::TurnOff(ready.off, state.settings);
    }
    // The display's surfaces lost and restored, as the next frame's start finds them.
    void LoseSurfaces() {
      const InjectedResults lost([](std::string_view call, HRESULT result) -> HRESULT {
        if (call == "IsLost (primary)") return DDERR_SURFACELOST;
        return call == "Restore (primary)" ? DD_OK : result;
      });
      StartFrame();
    }
    test_support::Pixels Back() {
      velmora::dxdraw::TDirectDrawSurface& back = display->Device().BackSurface();
      const test_support::Pixels pixels =
          test_support::CaptureDC(back.SurfaceCanvas(), width, height);
      back.ReleaseCanvas();
      return pixels;
    }

    const int width, height;
    test_support::HostWindow host;
    std::unique_ptr<velmora::saver::ClockDisplay> display;
    velmora::saver::SaverState state;
    velmora::clock::ClockMotion motion;
  };

  static constexpr int kWidth = 480, kHeight = 360;

  static velmora::bitmap::Image Background() {
    velmora::bitmap::Image picture{7, 5, std::vector<uint32_t>(35)};
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = 0x203040 + static_cast<uint32_t>(i) * 0x010305;
    return picture;
  }
};

TEST_P(GdiWindowedChangesTest, FramesCopiedWhereTheyChangedShowWhatWholeFramesShow) {
  ASSERT_TRUE(test_support::PresentsReachWindowPixels()) << test_support::kNeedsGdiRenderer;
  const auto [gdi, dpi] = GetParam();
  const velmora::clock::DisplayScale scale = velmora::clock::ScaleForDpi(dpi);
  Clock tracked(0, false, gdi, scale), whole(tracked.width + 20, true, gdi, scale);
  int frame = 0;
  for (int phase = 0; phase < 6; ++phase) {
    for (Clock* clock : {&tracked, &whole}) {
      velmora::settings::SaverSettings& settings = clock->state.settings;
      settings.Background = phase >= 2;
      settings.BackgroundMove = phase == 3 || phase == 5;
      settings.ShowFps = phase % 2 == 1;
      // Lost and restored surfaces: the next frame is known nowhere.
      if (phase == 4) clock->LoseSurfaces();
    }
    ASSERT_FALSE(tracked.state.settings.Pictures);  // numerals as text, whose extent is measured
    for (int i = 0; i < 25; ++i, ++frame) {
      for (Clock* clock : {&tracked, &whole}) {
        if (frame % 8 == 0) clock->motion.model.JumpTarget(clock->width, clock->height);
        clock->StartFrame();
        const velmora::clock::FrameResult result =
            velmora::clock::ComposeFrame(*clock->display, clock->motion, clock->display->Scale(),
                                         velmora::saver::FrameFeaturesOf(clock->state), [] {
                                           return velmora::TimeOfDay{10, 10, 30};
                                         });
        ASSERT_FALSE(result.numerals_failure);
      }
      const test_support::Pixels back = tracked.Back();
      ASSERT_EQ(back.colours, whole.Back().colours) << "frame " << frame;
      ASSERT_EQ(test_support::CaptureClientArea(tracked.display->Window().Handle()).colours,
                back.colours)
          << "frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CopiedThrough, GdiWindowedChangesTest,
                         ::testing::Combine(::testing::Values(true, false),
                                            ::testing::Values(96, 192)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                           return std::string(std::get<0>(info.param) ? "Gdi" : "PrimarySurface") +
                                  "At" + std::to_string(std::get<1>(info.param)) + "Dpi";
                         });

}  // namespace

// What a frame's painter and its presenter put in the display's window, read back from the
// window: the parts a frame changed, the whole frame after a copy that failed (GDI's among them)
// or a repaint, and a stretched copy when the window and the back surface differ in size; copied
// through GDI and through the primary surface; under Wine, only with its GDI renderer (the test
// "win_gdi_renderer"), and failing without it. And the black under an opaque backdrop, left out;
// and what the painter gives its presenter, read from the painter.
#include "present/frame_painter_win.h"
#include "present/presenter_win.h"

#include <windows.h>

#include <ddraw.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dxdraw/dx_draw_win.h"
#include "dxdraw/dx_error_win.h"
#include "present/flip_sequence.h"
#include "present/present_pacing_win.h"
#include "support/host_window_win.h"
#include "support/injected_results_win.h"
#include "support/window_pixels_win.h"
#include "support/wine_renderer_win.h"
#include "winui/display_window.h"

namespace {

using test_support::InjectedResults;
using velmora::Rect;
using velmora::present::CopyRoute;

// Surface values of a 32-bit display; the colours GDI reads back from the window.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// A windowed display with its painter and presenter, as the clock's display holds them.
class Delivered {
 protected:
  static constexpr int kWidth = 200, kHeight = 150;

  // Unpaced copies through GDI or the primary surface. False when the display is not in 32 bits,
  // whose values the tests write.
  bool Make(bool through_gdi) {
    display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
    Deliver({.paced = false, .route = through_gdi ? CopyRoute::Gdi : CopyRoute::PrimarySurface});
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    display_.BackSurface().Interface()->GetSurfaceDesc(&desc);
    return desc.ddpfPixelFormat.dwRGBBitCount == 32;
  }
  // A new painter and presenter of the display's frames, knowing nothing yet.
  void Deliver(velmora::present::DeliveryOptions options) {
    Invalidate();
    painter_.emplace(display_, options);
    presenter_ = velmora::present::MakePresenter(velmora::dxdraw::DisplayKind::Windowed, display_,
                                                 window_, options);
    presenter_->Reset();
    painter_->Reset(presenter_->KeepsLastFrame());
  }
  // Also after a set-up that skipped the test before anything was painted.
  void End() {
    velmora::dxdraw::SetResultFilter({});
    Invalidate();
    display_.Finalize();
  }
  void Invalidate() {
    if (painter_) painter_->InvalidateDeviceObjects();
    if (presenter_) presenter_->Invalidate();
  }
  // Neither the back surface's pixels nor the screen's are known: the next frame is shown whole.
  void Unknown() {
    painter_->InvalidatePixels();
    presenter_->InvalidateScreen();
  }
  void Present() { presenter_->Present(painter_->Finish()); }
  // A frame over black that blits `square` in `colour`.
  void Frame(const Rect& square, uint32_t colour) {
    velmora::dxdraw::TDirectDrawSurface picture(display_);
    picture.MakeBlank(square.Width(), square.Height(), display_.BackSurface());
    picture.FillSurface(colour);
    painter_->Clear();
    painter_->Blit({square.left, square.top}, picture);
    Present();
  }
  COLORREF Shown(int x, int y) {
    return test_support::CaptureClientArea(window_.Handle()).At(x, y);
  }
  COLORREF Back(int x, int y) {
    const COLORREF pixel = GetPixel(display_.BackSurface().SurfaceCanvas(), x, y);
    display_.BackSurface().ReleaseCanvas();
    return pixel;
  }

  test_support::HostWindow host_{kWidth, kHeight};
  velmora::winui::DisplayWindow window_{host_.Handle()};
  velmora::dxdraw::TDXDraw display_{window_};
  std::optional<velmora::present::FramePainter> painter_;
  std::unique_ptr<velmora::present::Presenter> presenter_;
};

// Each test runs with both ways of copying to the window: through GDI and through the primary.
class GdiWindowedPresentTest : public Delivered, public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::PresentsReachWindowPixels()) << test_support::kNeedsGdiRenderer;
    if (!Make(GetParam())) GTEST_SKIP() << "not a 32-bit display";
  }
  void TearDown() override { End(); }
};

TEST_P(GdiWindowedPresentTest, AFailedPresentIsFollowedByAWholeOne) {
  Frame({0, 0, 1, 1}, 0);  // the first present copies the whole surface anyway
  Frame({10, 10, 30, 30}, kRed);
  EXPECT_EQ(Shown(20, 20), RGB(255, 0, 0));

  // A surface lost while presenting: nothing is thrown. The blue square is drawn past the
  // painter, and is left out of this present's parts and the next one's.
  display_.BackSurface().FillRect({100, 100, 120, 120}, kBlue);
  {
    const InjectedResults lost({"Lock (present)", "Blt (present)"}, DDERR_SURFACELOST);
    EXPECT_NO_THROW(Frame({0, 0, 1, 1}, 0));
  }

  // The next present has only its own change, but copies everything.
  Frame({50, 10, 60, 20}, kRed);
  EXPECT_EQ(Shown(110, 110), RGB(0, 0, 255));
  EXPECT_EQ(Shown(55, 15), RGB(255, 0, 0));

  // Any other failure to present is the display's failure.
  const InjectedResults failing({"Lock (present)", "Blt (present)"}, DDERR_GENERIC);
  EXPECT_THROW(Frame({0, 0, 1, 1}, 0), velmora::dxdraw::DirectDrawError);
}

// GDI giving no device context, or copying no rows: the present fails, and the next one copies
// the whole frame, though it changed only its own part.
TEST_P(GdiWindowedPresentTest, ACopyThatDidNotReachTheWindowFailsThePresent) {
  if (!GetParam()) GTEST_SKIP() << "copies through GDI only";
  for (const char* failing : {"GetDC (present)", "SetDIBitsToDevice (present)"}) {
    SCOPED_TRACE(failing);
    Unknown();  // each case from a whole frame shown
    Frame({0, 0, 1, 1}, 0);
    ASSERT_EQ(Shown(110, 110), RGB(0, 0, 0));
    // Changed before the failing present, past the painter: no part of any frame.
    display_.BackSurface().FillRect({100, 100, 120, 120}, kBlue);
    {
      const InjectedResults fails({failing}, E_FAIL);
      EXPECT_THROW(Frame({0, 0, 1, 1}, 0), velmora::dxdraw::DirectDrawError);
    }
    Frame({50, 10, 60, 20}, kRed);
    EXPECT_EQ(Shown(110, 110), RGB(0, 0, 255));
    EXPECT_EQ(Shown(55, 15), RGB(255, 0, 0));
  }
}

TEST_P(GdiWindowedPresentTest, OnlyWhatChangedIsCopiedWhileTheScreenShowsTheLastFrame) {
  Frame({10, 10, 30, 30}, kRed);
  // Drawn past the painter: no part of the next frame, so the screen keeps its black there.
  display_.BackSurface().FillRect({100, 100, 120, 120}, kBlue);
  Frame({50, 10, 60, 20}, kRed);
  EXPECT_EQ(Shown(110, 110), RGB(0, 0, 0));
  EXPECT_EQ(Shown(55, 15), RGB(255, 0, 0));
  EXPECT_EQ(Shown(20, 20), RGB(0, 0, 0)) << "last frame's square, cleared where it was";
}

TEST_P(GdiWindowedPresentTest, ACoveredWindowIsCopiedWholeOnceUncovered) {
  Frame({10, 10, 30, 30}, kRed);
  // Painted over by GDI, as when another window lay over it; the system asks for a repaint.
  HDC dc = GetDC(window_.Handle());
  RECT over = {0, 0, 40, 40};
  FillRect(dc, &over, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(window_.Handle(), dc);
  InvalidateRect(window_.Handle(), &over, FALSE);
  UpdateWindow(window_.Handle());
  Frame({10, 10, 30, 30}, kRed);
  EXPECT_EQ(Shown(20, 20), RGB(255, 0, 0));
  EXPECT_EQ(Shown(5, 5), RGB(0, 0, 0));
}

TEST_P(GdiWindowedPresentTest, AWindowOfAnotherSizeGetsTheFrameStretched) {
  // The window grows to twice the surface's size, as before the display is made again.
  MoveWindow(host_.Handle(), 0, 0, 2 * kWidth, 2 * kHeight, TRUE);
  window_.FitParent();
  Frame({0, 0, kWidth / 2, kHeight}, kBlue);
  EXPECT_EQ(Shown(2 * kWidth / 2 - 10, 2 * kHeight - 10), RGB(0, 0, 255));
  EXPECT_EQ(Shown(2 * kWidth / 2 + 10, 10), RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(CopiedThrough, GdiWindowedPresentTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Gdi" : "PrimarySurface");
                         });

// The black a frame starts from is laid only where a backdrop does not cover it opaquely: over
// every pixel the first time, and again only where the last frame drew over the backdrop.
class BackdropTest : public Delivered, public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Make(false)) GTEST_SKIP() << "not a 32-bit display";
  }
  void TearDown() override { End(); }
};

TEST_F(BackdropTest, AnOpaqueBackdropTakesThePlaceOfTheBlack) {
  struct Case {
    bool opaque, whole;
    COLORREF under;  // what a backdrop that draws nothing leaves showing
  };
  const Case cases[] = {
      {true, false, RGB(0, 0, 255)},
      {true, true, RGB(0, 0, 255)},
      {false, false, RGB(0, 0, 0)},
      {false, true, RGB(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opaque " << c.opaque << ", whole " << c.whole);
    Deliver({.draw_whole = c.whole, .paced = false, .route = CopyRoute::PrimarySurface});
    display_.BackSurface().FillSurface(kBlue);
    std::vector<std::vector<Rect>> asked;
    painter_->Clear();
    painter_->LayBackdrop({true, 0, 0}, c.opaque, [&](const std::vector<Rect>* within) {
      asked.push_back(within ? *within : std::vector<Rect>{{-1, -1, -1, -1}});
    });
    Present();
    EXPECT_EQ(Back(kWidth / 2, kHeight / 2), c.under);
    // Laid everywhere, the first time.
    ASSERT_EQ(asked.size(), 1u);
    const std::vector<Rect> everywhere = c.opaque && !c.whole
                                             ? std::vector<Rect>{{0, 0, kWidth, kHeight}}
                                             : std::vector<Rect>{{-1, -1, -1, -1}};
    EXPECT_EQ(asked[0], everywhere);
  }
  // Tracked, the same backdrop again is laid only where the frame between drew over it.
  Deliver({.paced = false, .route = CopyRoute::PrimarySurface});
  velmora::dxdraw::TDirectDrawSurface dot(display_);
  dot.MakeBlank(5, 5, display_.BackSurface());
  dot.FillSurface(kRed);
  std::vector<Rect> asked;
  const auto record = [&](const std::vector<Rect>* within) { asked = within ? *within : asked; };
  painter_->Clear();
  painter_->LayBackdrop({true, 0, 0}, true, record);
  painter_->Blit({20, 30}, dot);
  Present();
  painter_->Clear();
  painter_->LayBackdrop({true, 0, 0}, true, record);
  EXPECT_EQ(asked, (std::vector<Rect>{{20, 30, 25, 35}}));
}

// Smoothed text (its edges blended with what lies under them) comes from a stamp only where it
// lands on the frame's black: over a part the frame drew first, or over a backdrop, it is
// written on the canvas. Each frame's back surface must equal the same frame drawn straight on
// it, text on the canvas.
TEST_F(BackdropTest, SmoothedTextShowsAsTheCanvasWritesItOverWhatLiesUnder) {
  velmora::dxdraw::TDirectDrawSurface& back = display_.BackSurface();
  velmora::dxdraw::CanvasStyle& style = back.Style();
  style.brush_clear = true;
  style.font_colour = RGB(255, 255, 255);
  style.font_face = L"Tahoma";
  style.font_points = 14;
  style.font_quality = ANTIALIASED_QUALITY;
  velmora::dxdraw::TDirectDrawSurface square(display_);
  square.MakeBlank(40, 30, back);
  square.FillSurface(kRed);
  const auto read = [&] {
    const test_support::Pixels pixels =
        test_support::CaptureDC(back.SurfaceCanvas(), kWidth, kHeight);
    back.ReleaseCanvas();
    return pixels.colours;
  };
  struct Case {
    const char* name;
    bool square;    // a red square drawn under the text first
    bool backdrop;  // a backdrop (blue) under everything
  };
  const Case cases[] = {
      {"over black", false, false},           {"over a part drawn first", true, false},
      {"over black again", false, false},     {"over a backdrop", false, true},
      {"over black once more", false, false},
  };
  const velmora::Point text_at{32, 24};
  for (const bool whole : {false, true}) {
    Deliver({.draw_whole = whole, .paced = false, .route = CopyRoute::PrimarySurface});
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (whole ? ", drawn whole" : ", tracked"));
      painter_->Clear();
      if (c.backdrop) {
        painter_->LayBackdrop({true, 1, 2}, true,
                              [&](const std::vector<Rect>*) { back.FillSurface(kBlue); });
      }
      if (c.square) painter_->Blit({20, 20}, square);
      painter_->WriteText(text_at, L"VIII");
      Present();
      const std::vector<COLORREF> delivered = read();
      // The same frame straight on the back surface; the painter is told it was drawn on.
      back.FillSurface(c.backdrop ? kBlue : 0);
      if (c.square) back.BlitSurface({20, 20}, square.PictureRect(), square, true);
      back.WriteText(text_at, L"VIII");
      back.ReleaseCanvas();
      const std::vector<COLORREF> straight = read();
      const auto differ = std::mismatch(delivered.begin(), delivered.end(), straight.begin());
      EXPECT_TRUE(differ.first == delivered.end())
          << "first at (" << (differ.first - delivered.begin()) % kWidth << ", "
          << (differ.first - delivered.begin()) / kWidth << ")";
      Unknown();
    }
  }
}

// The painter alone, on a windowed display of any depth.
class PainterTest : public Delivered, public ::testing::Test {
 protected:
  void SetUp() override { display_.Initialize(velmora::dxdraw::DisplayKind::Windowed); }
  void TearDown() override { End(); }
};

// What the painter gives its presenter at the end of each frame: the parts the frame changed
// where the back surface keeps the last frame (a window's copy), the whole surface while nothing
// is known of its pixels, and the whole every time where frames are drawn whole or the back
// surface holds an older frame (a flip chain). Read from the painter itself: no pixels needed.
TEST_F(PainterTest, GivesItsPresenterWhatEachFrameChanged) {
  using velmora::present::FrameChanges;
  const Rect first{10, 10, 15, 15}, second{150, 100, 155, 105}, whole{0, 0, kWidth, kHeight};
  struct Case {
    const char* name;
    bool draw_whole;
    bool keeps_last_frame;
    // A frame blitting `first`, one blitting `second`, then one blitting `second` again after
    // the back surface's pixels were lost.
    FrameChanges changes[3];
  };
  const Case cases[] = {
      {"windowed",
       false,
       true,
       {FrameChanges::Parts({whole}), FrameChanges::Parts({first, second}),
        FrameChanges::Parts({whole})}},
      {"windowed, drawn whole",
       true,
       true,
       {FrameChanges::Whole(), FrameChanges::Whole(), FrameChanges::Whole()}},
      {"a flip chain",
       false,
       false,
       {FrameChanges::Whole(), FrameChanges::Whole(), FrameChanges::Whole()}},
  };
  velmora::dxdraw::TDirectDrawSurface dot(display_);
  dot.MakeBlank(5, 5, display_.BackSurface());
  dot.FillSurface(kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    velmora::present::FramePainter painter(display_, {.draw_whole = c.draw_whole});
    painter.Reset(c.keeps_last_frame);
    const Rect blits[] = {first, second, second};
    for (int frame = 0; frame < 3; ++frame) {
      if (frame == 2) painter.InvalidatePixels();
      painter.Clear();
      painter.Blit({blits[frame].left, blits[frame].top}, dot);
      EXPECT_EQ(painter.Finish(), c.changes[frame]) << "frame " << frame;
    }
    painter.InvalidateDeviceObjects();
  }
  // A frame that draws nothing still gives where the last one drew: its black covers that now.
  velmora::present::FramePainter painter(display_);
  painter.Reset(true);
  painter.Clear();
  painter.Finish();
  painter.Clear();
  painter.Blit({first.left, first.top}, dot);
  painter.Finish();
  painter.Clear();
  EXPECT_EQ(painter.Finish(), FrameChanges::Parts({first}));
  painter.InvalidateDeviceObjects();
}

// Full screen, a flip the display never completes: each frame, at its refresh (the loop's one
// wait), looks at it once, without waiting, and is dropped; once the flip has been pending for a
// second the display is failing. The flip itself goes as soon as the
// frame is drawn, with no wait before it.
TEST(FullScreenPresent, AFlipThatNeverCompletesDropsFramesThenFailsTheDisplay) {
  using velmora::present::Nanoseconds;
  test_support::HostWindow host(640, 480);
  velmora::winui::DisplayWindow window(host.Handle());
  velmora::dxdraw::TDXDraw display(window);
  SetForegroundWindow(host.Handle());
  display.Initialize(velmora::dxdraw::DisplayKind::FullScreen);
  velmora::present::FramePainter painter(display);
  const std::unique_ptr<velmora::present::Presenter> presenter =
      velmora::present::MakePresenter(velmora::dxdraw::DisplayKind::FullScreen, display, window);
  presenter->Reset();
  painter.Reset(presenter->KeepsLastFrame());
  EXPECT_TRUE(presenter->ReadyToDraw()) << "no flip pending yet";
  static std::vector<std::string>* recorded;
  std::vector<std::string> calls;
  recorded = &calls;
  velmora::dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
    if (call != "Flip" && call != "GetFlipStatus") return result;
    recorded->emplace_back(call);
    return call == "GetFlipStatus" ? DDERR_WASSTILLDRAWING : result;
  });
  presenter->Present(painter.Finish());
  EXPECT_EQ(calls, std::vector<std::string>{"Flip"}) << "asked at once";

  const Nanoseconds start = velmora::present::PacingClock();
  Nanoseconds longest_frame{0};
  int dropped = 0;
  std::string failure;
  while (velmora::present::PacingClock() - start < std::chrono::seconds(5)) {
    // The loop's one wait, until the display is due to refresh.
    bool due = false;
    if (velmora::present::FramePacing::Instance().Pass([&] { due = presenter->Due(); })) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    if (!due) continue;
    const Nanoseconds frame = velmora::present::PacingClock();
    try {
      EXPECT_FALSE(presenter->ReadyToDraw());
      ++dropped;
    } catch (const std::exception& error) {
      failure = error.what();
      break;
    }
    longest_frame = std::max(longest_frame, velmora::present::PacingClock() - frame);
  }
  const Nanoseconds pending = velmora::present::PacingClock() - start;
  velmora::dxdraw::SetResultFilter({});
  painter.InvalidateDeviceObjects();
  presenter->Invalidate();
  display.Finalize();

  EXPECT_NE(failure.find("GetFlipStatus failed"), std::string::npos) << failure;
  EXPECT_GE(pending, velmora::present::kStalledFlip - velmora::present::kLongestRefreshPeriod);
  EXPECT_GT(dropped, 0);
  // Bounded: no wait in the frame itself, only a loaded machine's lateness.
  EXPECT_LT(longest_frame, std::chrono::milliseconds(250));
  // Sleeping: one look at the flip a refresh, never thousands of times a second.
  const auto looks = static_cast<size_t>(std::count(calls.begin(), calls.end(), "GetFlipStatus"));
  EXPECT_EQ(looks, static_cast<size_t>(dropped + 1));
  EXPECT_LE(looks, static_cast<size_t>(pending / std::chrono::milliseconds(1)));
}

}  // namespace

// Text from stamps against text written on the canvas, on a real back surface in this process:
// the same pixels over a patterned background wherever the text lands, the canvas kept for text
// a stamp cannot give exactly or cannot be made for, fresh stamps after a change of style, and
// reported areas that hold every pixel the text changed.
#include <windows.h>

#include <ddraw.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/dx_error_win.h"
#include "dxdraw/surface_win.h"
#include "present/text_stamps_win.h"
#include "support/host_window_win.h"
#include "support/window_pixels_win.h"
#include "winui/display_window.h"

namespace {

using velmora::Point;
using velmora::Rect;
using velmora::dxdraw::CanvasStyle;
using velmora::dxdraw::TDirectDrawSurface;
using velmora::present::TextStamps;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

const wchar_t* const kSaverTexts[] = {L"I",    L"II", L"III", L"IV", L"V",   L"VI",     L"VII",
                                      L"VIII", L"IX", L"X",   L"XI", L"XII", L"FPS: 0", L"FPS: 60"};

// Colours that change from pixel to pixel, none black, some near white: a stamp's black margin,
// or a key that lets black through, shows anywhere on it.
velmora::bitmap::Image Pattern() {
  velmora::bitmap::Image picture{kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight)};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      picture.pixels[static_cast<size_t>(y) * kWidth + x] =
          (static_cast<uint32_t>(x * 37 + y * 3) % 224 + 32) << 16 |
          (static_cast<uint32_t>(y * 53 + x) % 224 + 32) << 8 |
          (static_cast<uint32_t>(x + y) % 224 + 32);
  return picture;
}

struct Difference {
  int changed = 0;  // pixels that differ from the pattern
  int outside = 0;  // of which outside the reported area
};

class TextStampsTest : public ::testing::Test {
 protected:
  TextStampsTest()
      : host_(kWidth, kHeight, {.title = L"Text host"}),
        window_(host_.Handle()),
        display_(window_),
        pattern_(display_),
        stamps_(display_) {
    display_.Initialize(velmora::dxdraw::DisplayKind::Windowed);
    pattern_.LoadSurfaceImage(Pattern());
    // The saver's text.
    CanvasStyle& style = Back().Style();
    style.brush_clear = true;
    style.font_colour = RGB(255, 255, 255);
    style.font_points = 10;
    PaintPattern();
    background_ = Read();
  }
  ~TextStampsTest() override {
    velmora::dxdraw::SetResultFilter({});
    stamps_.Reset();
    display_.Finalize();
  }

  TDirectDrawSurface& Back() { return display_.BackSurface(); }

  void PaintPattern() { Back().BlitSurface({0, 0}, pattern_.PictureRect(), pattern_, false); }

  std::vector<COLORREF> Read() {
    const test_support::Pixels read =
        test_support::CaptureDC(Back().SurfaceCanvas(), kWidth, kHeight);
    Back().ReleaseCanvas();
    return read.colours;
  }

  // The back surface after writing `text` at `at` on the pattern, through the canvas.
  std::vector<COLORREF> ThroughCanvas(Point at, const std::wstring& text, Rect* area = nullptr) {
    PaintPattern();
    const Rect written = Back().WriteText(at, text);
    if (area) *area = written;
    return Read();
  }

  // The same through a stamp; nothing when no stamp was used.
  std::optional<std::vector<COLORREF>> ThroughStamp(Point at, const std::wstring& text,
                                                    Rect* area = nullptr) {
    PaintPattern();
    const std::optional<Rect> written = stamps_.Write(at, text);
    if (!written) return std::nullopt;
    if (area) *area = *written;
    return Read();
  }

  Difference Changes(const std::vector<COLORREF>& pixels, const Rect& area) const {
    Difference difference;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const size_t at = static_cast<size_t>(y) * kWidth + x;
        if (pixels[at] == background_[at]) continue;
        ++difference.changed;
        difference.outside += x < area.left || x >= area.right || y < area.top || y >= area.bottom;
      }
    return difference;
  }

  // "" when equal, else the first pixel that differs.
  static std::string FirstDifference(const std::vector<COLORREF>& a,
                                     const std::vector<COLORREF>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      char text[96];
      std::snprintf(text, sizeof(text), "(%zu, %zu): %06lx against %06lx", i % kWidth, i / kWidth,
                    a[i], b[i]);
      return text;
    }
    return "";
  }

  // Writes `text` both ways at (40, 30) and expects the same pixels, and some changed.
  void ExpectStampAsCanvas(const std::wstring& text, const std::string& what) {
    const auto stamped = ThroughStamp({40, 30}, text);
    ASSERT_TRUE(stamped) << what;
    const auto written = ThroughCanvas({40, 30}, text);
    EXPECT_EQ(FirstDifference(*stamped, written), "") << what;
    EXPECT_GT(Changes(written, {0, 0, kWidth, kHeight}).changed, 0) << what;
  }

  test_support::HostWindow host_;
  velmora::winui::DisplayWindow window_;
  velmora::dxdraw::TDXDraw display_;
  TDirectDrawSurface pattern_;
  TextStamps stamps_;
  std::vector<COLORREF> background_;
};

TEST_F(TextStampsTest, StampsGiveTheCanvasPixelsInsideAndCutByEveryEdge) {
  for (const wchar_t* text : kSaverTexts) {
    const SIZE extent = Back().TextExtent(text);
    Back().ReleaseCanvas();
    // Cut through the middle: the larger half of the text stays on the surface.
    const int half_x = extent.cx / 2, half_y = extent.cy / 2;
    const int right = kWidth - (extent.cx + 1) / 2, bottom = kHeight - (extent.cy + 1) / 2;
    struct Place {
      const char* name;
      Point at;
    };
    const Place places[] = {
        {"inside", {100, 100}},
        {"cut by the left edge", {-half_x, 50}},
        {"cut by the top edge", {60, -half_y}},
        {"cut by the right edge", {right, 70}},
        {"cut by the bottom edge", {80, bottom}},
        {"cut at the top-left corner", {-half_x, -half_y}},
        {"cut at the bottom-right corner", {right, bottom}},
    };
    for (const Place& place : places) {
      const std::string what = std::string(place.name) + ", text of " +
                               std::to_string(wcslen(text)) +
                               " letters: " + std::string(text, text + wcslen(text));
      Rect canvas_area, stamp_area;
      const auto written = ThroughCanvas(place.at, text, &canvas_area);
      const auto stamped = ThroughStamp(place.at, text, &stamp_area);
      ASSERT_TRUE(stamped) << what;
      EXPECT_EQ(FirstDifference(*stamped, written), "") << what;
      // Only the text's pixels: a box inside the margin the canvas leaves.
      EXPECT_EQ(velmora::Union(stamp_area, canvas_area), canvas_area) << what;
      EXPECT_LT(stamp_area.Width(), canvas_area.Width()) << what;
      EXPECT_LT(stamp_area.Height(), canvas_area.Height()) << what;
      const Difference difference = Changes(written, canvas_area);
      EXPECT_GT(difference.changed, 0) << what;
      EXPECT_EQ(difference.outside, 0) << what;
      EXPECT_EQ(Changes(*stamped, stamp_area).outside, 0) << what;
    }
  }
  EXPECT_LE(stamps_.Count(), TextStamps::kCapacity);
}

// Text that a stamp would not give exactly goes to the canvas: the stamps draw nothing.
TEST_F(TextStampsTest, CanvasWritesWhatAStampCannotGiveExactly) {
  struct Case {
    const char* name;
    std::function<void(CanvasStyle&)> style;
  };
  const Case cases[] = {
      {"black text", [](CanvasStyle& s) { s.font_colour = RGB(0, 0, 0); }},
      {"text on an opaque box", [](CanvasStyle& s) { s.brush_clear = false; }},
      {"smoothed text",
       [](CanvasStyle& s) {
         s.font_face = L"Tahoma";
         s.font_points = 14;
         s.font_quality = ANTIALIASED_QUALITY;
       }},
  };
  for (const Case& c : cases) {
    CanvasStyle& style = Back().Style();
    const CanvasStyle saver = style;
    c.style(style);
    const auto stamped = ThroughStamp({40, 30}, L"VIII");
    EXPECT_FALSE(stamped) << c.name;
    EXPECT_EQ(stamps_.Count(), 0u) << c.name;
    // and nothing of a stamp was drawn
    EXPECT_EQ(FirstDifference(Read(), background_), "") << c.name;
    // The canvas does draw this text, and not in the one colour a stamp could hold.
    const auto written = ThroughCanvas({40, 30}, L"VIII");
    std::set<COLORREF> colours;
    for (size_t i = 0; i < written.size(); ++i)
      if (written[i] != background_[i]) colours.insert(written[i]);
    EXPECT_FALSE(colours.empty()) << c.name;
    if (style.font_quality == ANTIALIASED_QUALITY) {
      EXPECT_GT(colours.size(), 1u) << c.name;
    }
    // The saver's style again: stamps again.
    style = saver;
    ExpectStampAsCanvas(L"VIII", c.name);
  }
}

// Smoothed text is stamped for black only: where the caller says the area is black, the stamp
// gives the canvas's pixels over black and is kept; elsewhere nothing is drawn, and the stamp made
// for black stays for the next time.
TEST_F(TextStampsTest, SmoothedTextIsStampedOverBlackOnly) {
  CanvasStyle& style = Back().Style();
  style.font_face = L"Tahoma";
  style.font_points = 14;
  style.font_quality = ANTIALIASED_QUALITY;
  const Point at{40, 30};
  const auto over_black = [&](const velmora::present::BlackUnder& black_under) {
    Back().FillSurface(0);
    const std::optional<Rect> written = stamps_.Write(at, L"VIII", black_under);
    return std::make_pair(written, Read());
  };
  Rect asked{};
  const auto [stamped, pixels] = over_black([&](const Rect& area) {
    asked = area;
    return true;
  });
  ASSERT_TRUE(stamped);
  EXPECT_EQ(asked, *stamped) << "asked about the area it draws in";
  EXPECT_EQ(stamps_.Count(), 1u);
  Back().FillSurface(0);
  Back().WriteText(at, L"VIII");
  const std::vector<COLORREF> canvas = Read();
  EXPECT_EQ(FirstDifference(pixels, canvas), "");
  std::set<COLORREF> colours(canvas.begin(), canvas.end());
  EXPECT_GT(colours.size(), 2u) << "smoothed: more than black and white";
  // Not black under it: nothing drawn, the stamp kept.
  const auto [refused, untouched] = over_black([](const Rect&) { return false; });
  EXPECT_FALSE(refused);
  EXPECT_EQ(untouched, std::vector<COLORREF>(untouched.size(), RGB(0, 0, 0)));
  EXPECT_TRUE(stamps_.Holds(L"VIII"));
  // Nothing known to be black: no stamp made in vain for new text either.
  EXPECT_FALSE(ThroughStamp(at, L"XII"));
  EXPECT_FALSE(stamps_.Holds(L"XII"));
  EXPECT_TRUE(over_black([](const Rect&) { return true; }).first);
}

// A stamp that cannot be made, at any step, leaves the text to the canvas and draws nothing. The
// failure is remembered: later text tries no stamp until the stamps are forgotten.
TEST_F(TextStampsTest, AStampThatCannotBeMadeLeavesTheTextToTheCanvas) {
  const struct {
    const char* name;
    const char* call;  // how the failing call's name begins
    int failing;       // which of those calls fails: the measuring surface's come first
  } cases[] = {
      {"measuring surface not created", "CreateSurface", 1},
      {"stamp's surface not created", "CreateSurface", 2},
      {"no device context to measure", "GetDC", 1},
      {"no device context to draw the stamp", "GetDC", 2},
      {"stamp not locked", "Lock (stamp)", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stamps_.Reset();
    static const char* prefix;
    static int calls;
    prefix = c.call;
    calls = 0;
    const int failing = c.failing;
    velmora::dxdraw::SetResultFilter([failing](std::string_view call, HRESULT result) -> HRESULT {
      if (!call.starts_with(prefix)) return result;
      return ++calls == failing ? DDERR_OUTOFMEMORY : result;
    });
    PaintPattern();
    EXPECT_FALSE(stamps_.Write({40, 30}, L"VIII"));
    EXPECT_EQ(calls, c.failing);
    for (const wchar_t* text : kSaverTexts) EXPECT_FALSE(stamps_.Write({40, 30}, text));
    EXPECT_EQ(calls, c.failing) << "a stamp was tried again";
    EXPECT_EQ(stamps_.Count(), 0u);
    velmora::dxdraw::SetResultFilter({});
    EXPECT_EQ(FirstDifference(Read(), background_), "") << "something of a stamp was drawn";
    // Forgotten, as on a new back surface: stamps again.
    stamps_.Reset();
    ExpectStampAsCanvas(L"VIII", c.name);
  }
}

TEST_F(TextStampsTest, AChangeOfStyleGivesFreshStamps) {
  struct Case {
    const char* name;
    std::function<void(CanvasStyle&)> style;
  };
  const Case cases[] = {
      {"the saver's style", [](CanvasStyle&) {}},
      {"another colour", [](CanvasStyle& s) { s.font_colour = RGB(255, 64, 0); }},
      {"larger", [](CanvasStyle& s) { s.font_points = 14; }},
      {"another face", [](CanvasStyle& s) { s.font_face = L"Courier"; }},
      {"the saver's style again", [](CanvasStyle& s) { s.font_face = L"MS Sans Serif"; }},
  };
  for (const Case& c : cases) {
    c.style(Back().Style());
    ExpectStampAsCanvas(L"XII", c.name);
    ExpectStampAsCanvas(L"FPS: 60", c.name);
  }
}

// The stamps that have gone longest without use go first; the numerals and the read-out of the
// last seconds stay.
TEST_F(TextStampsTest, KeepsTheMostRecentlyUsed) {
  for (int second = 0; second < 10; ++second) {
    const std::wstring readout = L"FPS: " + std::to_wstring(second);
    ASSERT_TRUE(stamps_.Write({0, 0}, readout));
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(stamps_.Write({50, 10 * i}, kSaverTexts[i]));
    EXPECT_LE(stamps_.Count(), TextStamps::kCapacity);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(stamps_.Holds(kSaverTexts[i])) << second;
    EXPECT_TRUE(stamps_.Holds(readout));
  }
  EXPECT_EQ(stamps_.Count(), TextStamps::kCapacity);
  EXPECT_TRUE(stamps_.Holds(L"FPS: 6"));
  EXPECT_FALSE(stamps_.Holds(L"FPS: 5"));
}

}  // namespace

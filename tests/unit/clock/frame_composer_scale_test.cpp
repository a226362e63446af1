// Composing frames at a display scale: at 96 dpi every frame is the one the clock has always
// drawn, to the pixel and to the bit; at twice that, every length on screen is twice as long.
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clock/display_scale.h"
#include "clock/face_geometry.h"
#include "clock/frame_composer.h"
#include "saver/saver_state.h"
#include "support/clock_run.h"
#include "support/recording_frame_target.h"

namespace velmora::clock {
namespace {

using test_support::Drawn;
using test_support::RecordingFrameTarget;

// FNV-1a over everything a run of frames draws and every number of its motion model.
class RunDigest {
 public:
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }
  void Add(double value) { Add(std::bit_cast<uint64_t>(value)); }
  void Add(const std::string& text) {
    Add(static_cast<uint64_t>(text.size()));
    for (char c : text) Add(static_cast<uint64_t>(static_cast<unsigned char>(c)));
  }
  void Add(const Drawn& drawn) {
    Add(static_cast<uint64_t>(drawn.kind));
    Add(static_cast<uint64_t>(drawn.picture));
    Add(static_cast<uint64_t>(static_cast<uint32_t>(drawn.at.x)));
    Add(static_cast<uint64_t>(static_cast<uint32_t>(drawn.at.y)));
    Add(drawn.text);
    Add(drawn.offset.x);
    Add(drawn.offset.y);
  }
  void Add(const ClockModel& model) {
    Add(static_cast<uint64_t>(static_cast<uint32_t>(model.TargetX)));
    Add(static_cast<uint64_t>(static_cast<uint32_t>(model.TargetY)));
    Add(static_cast<uint64_t>(model.RandomSeed));
    Add(model.Smoothing);
    Add(model.Lag);
    Add(model.CentreX);
    Add(model.CentreY);
    for (const ChainPoint& point : model.NumeralPoints) {
      Add(point.X);
      Add(point.Y);
    }
    for (const ChainPoint& point : model.HandPoints) {
      Add(point.X);
      Add(point.Y);
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

using test_support::ClockRun;

// 200 frames of a clock with these settings, the measured rate changing every 50.
uint64_t DigestOfRun(const ClockRun& run, std::optional<DisplayScale> scale = std::nullopt) {
  RunDigest digest;
  test_support::RunClockFrames(
      run, scale, {200, 50, {60, 15, 144, 1}},
      [&](int, const TimeOfDay&, const std::vector<Drawn>& drawn, const ClockMotion& clock) {
        for (const Drawn& d : drawn) digest.Add(d);
        digest.Add(clock.model);
        digest.Add(clock.background_offset.x);
        digest.Add(clock.background_offset.y);
      });
  return digest.Value();
}

// Recorded from the composer as it was before frames had a scale: a different value means a
// frame at 96 dpi is no longer the frame the clock has always drawn. The clock's scale is left as
// a clock starts, and set to 96 dpi's, which must be the same.
TEST(FrameComposerScale, FramesAt96DpiAreTheOnesTheClockHasAlwaysDrawn) {
  struct Recorded {
    ClockRun run;
    uint64_t digest;
  } const recorded[] = {
      {{800, 600, 0.8, true, 200, true, false, false, 1}, 0x2f8a86f5b92a0d42},
      {{1024, 768, 0.25, false, 50, false, true, true, 3}, 0xb6a41c32f8ebff16},
      {{1920, 1080, 0.95, false, 1000, true, true, true, 0xDEADBEEF}, 0xa66941c6be5ca8fa},
  };
  for (const Recorded& r : recorded) {
    SCOPED_TRACE(r.run.seed);
    EXPECT_EQ(DigestOfRun(r.run), r.digest) << std::hex << DigestOfRun(r.run);
    EXPECT_EQ(DigestOfRun(r.run, ScaleForDpi(96)), r.digest);
    EXPECT_EQ(DigestOfRun(r.run, ScaleForDpi(0)), r.digest);
  }
}

// One frame of a clock resting in the middle of a 1600 x 1200 surface (every point of its chain
// on the centre), at the scale of `dpi`, with pictures of even sizes enlarged by its multiple.
std::vector<Drawn> RestingFrame(int32_t dpi, bool pictures, bool drifting = false) {
  const DisplayScale scale = ScaleForDpi(dpi);
  const int32_t n = scale.picture_multiple;
  RecordingFrameTarget target;
  target.sizes[ClockPicture::Centre] = {8 * n, 10 * n};
  target.sizes[ClockPicture::Second] = {6 * n, 4 * n};
  target.sizes[ClockPicture::Minute] = {4 * n, 4 * n};
  target.sizes[ClockPicture::Hour] = {10 * n, 6 * n};
  for (int i = 1; i <= 12; ++i) target.sizes[FacePicture(i)] = {(20 + 2 * i) * n, (30 - 2 * i) * n};
  ClockMotion clock;
  clock.model.Lag = 0.8;
  clock.model.ResetClockModel(1600, 1200);
  saver::SaverState saver;
  saver.settings = {
      .ShowFps = true, .Pictures = pictures, .Background = drifting, .BackgroundMove = drifting};
  ComposeFrame(target, clock, scale, velmora::saver::FrameFeaturesOf(saver), [] {
    return TimeOfDay{4, 40, 20};
  });
  return target.drawn;
}

constexpr Point kCentre = {800, 600};

// Where a picture's middle lies from the clock's centre, given its size at that scale.
Point MiddleFromCentre(const Drawn& drawn, int32_t dpi) {
  const int32_t n = ScaleForDpi(dpi).picture_multiple;
  const Rect size = [&] {
    switch (drawn.picture) {
      case ClockPicture::Centre:
        return Rect{0, 0, 8 * n, 10 * n};
      case ClockPicture::Second:
        return Rect{0, 0, 6 * n, 4 * n};
      case ClockPicture::Minute:
        return Rect{0, 0, 4 * n, 4 * n};
      case ClockPicture::Hour:
        return Rect{0, 0, 10 * n, 6 * n};
      default: {
        const int i = static_cast<int>(drawn.picture);
        return Rect{0, 0, (20 + 2 * i) * n, (30 - 2 * i) * n};
      }
    }
  }();
  return {drawn.at.x + size.Width() / 2 - kCentre.x, drawn.at.y + size.Height() / 2 - kCentre.y};
}

// Every distance from the centre at 192 dpi is twice that at 96: rounding each gives at most a
// pixel either way, and none where the distance is whole (the numerals on the axes).
TEST(FrameComposerScale, At192DpiEveryPictureLiesTwiceAsFarFromTheCentre) {
  const std::vector<Drawn> at_96 = RestingFrame(96, true);
  const std::vector<Drawn> at_192 = RestingFrame(192, true);
  ASSERT_EQ(at_96.size(), at_192.size());
  for (size_t j = 0; j < at_96.size(); ++j) {
    SCOPED_TRACE(testing::PrintToString(at_96[j]));
    ASSERT_EQ(at_96[j].kind, at_192[j].kind);
    ASSERT_EQ(at_96[j].picture, at_192[j].picture);
    if (at_96[j].kind != Drawn::Blit) continue;
    const Point once = MiddleFromCentre(at_96[j], 96);
    const Point twice = MiddleFromCentre(at_192[j], 192);
    EXPECT_NEAR(twice.x, 2 * once.x, 1);
    EXPECT_NEAR(twice.y, 2 * once.y, 1);
  }
  // XII, III, VI and IX: the radius itself, 200 and 400 pixels.
  const struct {
    int numeral;
    Point at_96, at_192;
  } axes[] = {{12, {0, -200}, {0, -400}},
              {3, {200, 0}, {400, 0}},
              {6, {0, 200}, {0, 400}},
              {9, {-200, 0}, {-400, 0}}};
  for (const auto& axis : axes) {
    SCOPED_TRACE(axis.numeral);
    const auto of = [&](const std::vector<Drawn>& drawn, int32_t dpi) {
      for (const Drawn& d : drawn)
        if (d.kind == Drawn::Blit && d.picture == FacePicture(axis.numeral))
          return MiddleFromCentre(d, dpi);
      return Point{-1, -1};
    };
    EXPECT_EQ(of(at_96, 96), axis.at_96);
    EXPECT_EQ(of(at_192, 192), axis.at_192);
  }
}

// The outermost dot of each hand: its reach (15 dots at 8, 12 and 15 pixels) doubled with the
// dots' spacing. At 4:40:20 the hands point into different quarters.
TEST(FrameComposerScale, At192DpiTheHandsReachTwiceAsFar) {
  for (int32_t dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    const double factor = ScaleForDpi(dpi).factor;
    const std::vector<Drawn> drawn = RestingFrame(dpi, true);
    const struct {
      ClockPicture hand;
      double spacing;
      int32_t angle;
    } hands[] = {{ClockPicture::Hour, kHourDotSpacing, HourAngle(4, 40)},
                 {ClockPicture::Minute, kMinuteDotSpacing, MinuteAngle(40)},
                 {ClockPicture::Second, kSecondDotSpacing, SecondAngle(20)}};
    for (const auto& hand : hands) {
      const Drawn* last = nullptr;
      for (const Drawn& d : drawn)
        if (d.kind == Drawn::Blit && d.picture == hand.hand) last = &d;
      ASSERT_NE(last, nullptr);
      const double reach = hand.spacing * kHandDots * factor;
      EXPECT_NEAR(last->at.x - kCentre.x, reach * TableSin(hand.angle), 0.5);
      EXPECT_NEAR(last->at.y - kCentre.y, -reach * TableCos(hand.angle), 0.5);
    }
  }
}

TEST(FrameComposerScale, TextNumeralsMoveOutWithTheRadiusAndTheReadoutStaysInTheCorner) {
  const std::vector<Drawn> at_96 = RestingFrame(96, false);
  const std::vector<Drawn> at_192 = RestingFrame(192, false);
  std::vector<Drawn> texts_96, texts_192;
  for (const Drawn& d : at_96)
    if (d.kind == Drawn::Text) texts_96.push_back(d);
  for (const Drawn& d : at_192)
    if (d.kind == Drawn::Text) texts_192.push_back(d);
  ASSERT_EQ(texts_96.size(), 13u);
  ASSERT_EQ(texts_192.size(), 13u);
  EXPECT_EQ(texts_192[0].at, (Point{0, 0}));
  EXPECT_EQ(texts_192[0].text.rfind("FPS: ", 0), 0u);
  for (size_t j = 1; j < 13; ++j) {
    SCOPED_TRACE(texts_96[j].text);
    EXPECT_EQ(texts_192[j].text, texts_96[j].text);
    EXPECT_NEAR(texts_192[j].at.x - kCentre.x, 2 * (texts_96[j].at.x - kCentre.x), 1);
    EXPECT_NEAR(texts_192[j].at.y - kCentre.y, 2 * (texts_96[j].at.y - kCentre.y), 1);
  }
  // III's corner lies on the circle, right of the centre.
  EXPECT_EQ(texts_192[3].at, (Point{1200, 600}));
}

TEST(FrameComposerScale, TheBackgroundDriftsByTheScaledStepEachFrame) {
  const struct {
    int32_t dpi;
    double step;
  } cases[] = {{96, 0.3}, {144, 0.3 * 1.5}, {192, 0.3 * 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const std::vector<Drawn> drawn = RestingFrame(c.dpi, true, true);
    ASSERT_EQ(drawn.at(1).kind, Drawn::Background);
    EXPECT_DOUBLE_EQ(drawn[1].offset.x, c.step);
    EXPECT_DOUBLE_EQ(drawn[1].offset.y, c.step);
  }
}

}  // namespace
}  // namespace velmora::clock

// Composing one frame: positions, overlap order and failures, against a recording target with
// the time of day injected.
#include "saver/frame_composer.h"
#include "saver/face_geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unit/saver/recording_frame_target.h"

namespace velmora {
namespace {

using testing::BlitAt;
using testing::Drawn;
using testing::Mark;
using testing::RecordingFrameTarget;
using testing::TextAt;

// Composes single frames of a resting clock and compares the draws logged by a recording target
// with expected ones, so that order, position and text can be checked without a screen. The
// fixture gives each test a new target, model and flags; Compose hands them to ComposeFrame, and
// the test then reads the log and the changed model back. Tests that loop over cases make a target
// per case, so no log carries over. The time comes through a TimeSource, like the one built here,
// which copies its three numbers and so outlives this call.
TimeSource At(int hour, int minute, int second) {
  return [=] { return TimeOfDay{hour, minute, second}; };
}

// A clock at rest in the middle of an 800 x 600 surface: the target never moves from there.
ClockModel RestingAt400x300() {
  ClockModel model;
  // With the chain points already on the centre, stepping them moves nothing, so the expected
  // positions are plain offsets from 400, 300.
  model.Amplitude = 0;
  model.ResetClockModel(800, 600);
  return model;
}

class FrameComposer : public ::testing::Test {
 protected:
  RecordingFrameTarget target;
  ClockModel model = RestingAt400x300();
  SaverFlags flags;

  // Midnight is the default for tests where the hands' angles don't matter. Calling it again
  // composes the next frame on the same model and adds to the same log.
  void Compose(const TimeSource& time = At(0, 0, 0)) { ComposeFrame(target, model, flags, time); }

  void TearDown() override {
    // This looks at the fixture's own target only; a test that draws into a local target has to
    // check the count itself.
    EXPECT_EQ(target.blits_with_canvas_taken, 0) << "blit or present while the canvas was taken";
  }
};

TEST_F(FrameComposer, NumeralPicturesAreCentredOnTheirCircle) {
  flags.pictures = true;
  Compose();
  const std::vector<Drawn> blits = target.Blits();
  // The twelve numerals come first and the centre is the thirteenth blit, so the test stops here
  // rather than index past the end.
  ASSERT_GE(blits.size(), 13u);
  // XII belongs at 400, 100, on a circle of radius 200 around 400, 300. Half the default picture,
  // 2 each way, comes off that to give 398, 98.
  EXPECT_EQ(blits[11], BlitAt(FaceSurface(12), 398, 98));
  EXPECT_EQ(blits[2], BlitAt(FaceSurface(3), 598, 298));
  EXPECT_EQ(blits[5], BlitAt(FaceSurface(6), 398, 498));
  EXPECT_EQ(blits[8], BlitAt(FaceSurface(9), 198, 298));
  // Round(400.5) and Round(300.5) go to the even neighbour.
  EXPECT_EQ(blits[12], BlitAt(ClockSurface::Centre, 400, 300));
}

// Integer halves for the picture itself, a real half of the second-hand picture for the centre.
TEST_F(FrameComposer, OddPictureSizesUseTruncatedAndRealHalves) {
  struct Case {
    std::pair<int32_t, int32_t> numeral_size, centre_size, second_size;
    Drawn numeral_3, centre;
  };
  // In the first case the numeral goes to 600 - 7/2 = 597 and 300 - 9/2 = 296, both halves
  // truncated. In the last, the centre's own half is 1/2 = 0 while the second-hand picture adds a
  // real 3/2, which makes 401.5 across. Ties go to the even neighbour, so 401.5 goes up to 402
  // while 400.5 in the first case goes down to 400.
  const Case cases[] = {
      {{7, 9},
       {5, 5},
       {5, 5},
       BlitAt(FaceSurface(3), 597, 296),
       BlitAt(ClockSurface::Centre, 400, 300)},
      {{1, 1},
       {7, 3},
       {4, 6},
       BlitAt(FaceSurface(3), 600, 300),
       BlitAt(ClockSurface::Centre, 399, 302)},
      {{6, 4},
       {1, 1},
       {3, 7},
       BlitAt(FaceSurface(3), 597, 298),
       BlitAt(ClockSurface::Centre, 402, 304)},  // 401.5 -> 402, 303.5 -> 304
  };
  for (const Case& c : cases) {
    RecordingFrameTarget odd;
    odd.sizes[FaceSurface(3)] = c.numeral_size;
    odd.sizes[ClockSurface::Centre] = c.centre_size;
    odd.sizes[ClockSurface::Second] = c.second_size;
    ComposeFrame(odd, model, flags, At(0, 0, 0));
    EXPECT_EQ(odd.BlitsOf(FaceSurface(3)).at(0), c.numeral_3);
    EXPECT_EQ(odd.BlitsOf(ClockSurface::Centre).at(0), c.centre);
  }
}

TEST_F(FrameComposer, TextNumeralsArePlacedByTheirCorner) {
  flags.pictures = false;
  Compose();
  const std::vector<Drawn> texts = target.Texts();
  // The text checks below index up to 11, so a short list must end the test here.
  ASSERT_EQ(texts.size(), 12u);
  // The text starts right at the circle point 400, 100, with no half size taken off as there is
  // for a picture.
  EXPECT_EQ(texts[11], TextAt("XII", 400, 100));
  EXPECT_EQ(texts[2], TextAt("III", 600, 300));
  EXPECT_EQ(texts[5], TextAt("VI", 400, 500));
  EXPECT_EQ(texts[8], TextAt("IX", 200, 300));
  EXPECT_TRUE(target.BlitsOf(FaceSurface(1)).empty());
}

TEST_F(FrameComposer, HandDotsStepOutwardsAlongTheirAngles) {
  struct Case {
    TimeOfDay time;
    ClockSurface hand;
    int dot;
    int32_t x, y;
  };
  // Dots are evenly spaced: 8 pixels apart on the hour hand, 12 on the minute hand and 15 on the
  // second hand, so the fifteenth lie 120, 180 and 225 from the centre. The hour hand also moves
  // with the minutes: at 10:10 it stands at 305 degrees, and 120 pixels along that is 98 left and
  // 69 up, which gives 302, 231.
  const Case cases[] = {
      {{3, 0, 0}, ClockSurface::Hour, 1, 408, 300},
      {{3, 0, 0}, ClockSurface::Hour, 15, 520, 300},
      {{3, 0, 0}, ClockSurface::Minute, 1, 400, 288},
      {{3, 0, 0}, ClockSurface::Minute, 15, 400, 120},
      {{3, 0, 0}, ClockSurface::Second, 1, 400, 285},
      {{3, 0, 0}, ClockSurface::Second, 15, 400, 75},
      {{10, 10, 0}, ClockSurface::Hour, 15, 302, 231},
      {{10, 10, 0}, ClockSurface::Minute, 15, 557, 211},
      {{15, 0, 45}, ClockSurface::Hour, 15, 520, 300},  // the afternoon wraps onto the morning
      {{15, 0, 45}, ClockSurface::Second, 15, 175, 300},
  };
  for (const Case& c : cases) {
    RecordingFrameTarget frame;
    ComposeFrame(frame, model, flags, [&] { return c.time; });
    const std::vector<Drawn> dots = frame.BlitsOf(c.hand);
    ASSERT_EQ(dots.size(), 15u);
    // Dots are numbered from 1 outwards and logged in that order, hence the index one lower.
    EXPECT_EQ(dots[c.dot - 1], BlitAt(c.hand, c.x, c.y))
        << c.time.hour << ":" << c.time.minute << ":" << c.time.second << " dot " << c.dot;
  }
}

// Later drawing covers earlier drawing, so the order of the whole frame is the picture.
TEST_F(FrameComposer, DrawsEverythingInOverlapOrder) {
  flags = {.fps = true, .pictures = true, .background = true, .bg_move = true};
  target.fps = 0;
  Compose(At(3, 0, 0));

  // The frame rate is written and the canvas released before the first blit, as no blit may happen
  // while it is taken.
  std::vector<Drawn> expected = {Mark(Drawn::Fill), Mark(Drawn::Sprites), Mark(Drawn::Canvas),
                                 TextAt("FPS: 0", 0, 0), Mark(Drawn::Release)};
  const std::vector<Drawn> blits = target.Blits();
  // The blits are copied from the log itself, so this comparison proves only that they form one
  // unbroken run between the release and the present. Their own order is checked below.
  for (size_t i = 0; i < blits.size(); ++i) expected.push_back(blits[i]);
  expected.push_back(Mark(Drawn::Present));
  EXPECT_EQ(target.drawn, expected);

  std::vector<ClockSurface> order;
  for (int n = 1; n <= 12; ++n) order.push_back(FaceSurface(n));
  order.push_back(ClockSurface::Centre);
  // The hands are drawn together, dot by dot, not one hand after another, so at each step the
  // second hand's dot covers the minute's, and that covers the hour's.
  for (int i = 1; i <= 15; ++i) {
    order.insert(order.end(), {ClockSurface::Hour, ClockSurface::Minute, ClockSurface::Second});
  }
  std::vector<ClockSurface> blitted;
  for (const Drawn& d : blits) blitted.push_back(d.picture);
  EXPECT_EQ(blitted, order);
}

TEST_F(FrameComposer, TextModeKeepsTheCanvasAcrossNumeralsAndReleasesItBeforeTheCentre) {
  flags = {.fps = false, .pictures = false};
  Compose();
  // The canvas is taken and released once before the numerals even with the frame rate switched
  // off.
  std::vector<Drawn> expected = {Mark(Drawn::Fill), Mark(Drawn::Canvas), Mark(Drawn::Release)};
  for (int i = 1; i <= 12; ++i) {
    // Each numeral asks for the canvas again, but there is no release between them; the single one
    // follows the twelfth.
    expected.push_back(Mark(Drawn::Canvas));
    expected.push_back(target.Texts().at(i - 1));
    EXPECT_EQ(target.Texts().at(i - 1).text, RomanNumeral(i));
  }
  expected.push_back(Mark(Drawn::Release));
  const std::vector<Drawn> head(target.drawn.begin(),
                                target.drawn.begin() + static_cast<long>(expected.size()));
  EXPECT_EQ(head, expected);
  EXPECT_EQ(target.drawn.at(expected.size()), BlitAt(ClockSurface::Centre, 400, 300));
}

TEST_F(FrameComposer, FrameRateTextShowsTheLastMeasurementAndFeedsTheSmoothing) {
  flags.fps = true;
  Compose();
  EXPECT_EQ(target.Texts().at(0), TextAt("FPS: 0", 0, 0));
  EXPECT_DOUBLE_EQ(model.Smoothing, 0.97);  // no measurement yet

  // Without clearing, index 0 would still be the text of the first frame.
  target.drawn.clear();
  target.fps = 60;
  Compose();
  EXPECT_EQ(target.Texts().at(0), TextAt("FPS: 60", 0, 0));
  EXPECT_NEAR(model.Smoothing, 0.922, 1e-12);

  flags.fps = false;
  target.drawn.clear();
  Compose();
  // An empty list also depends on numerals being pictures by default, since text numerals would be
  // logged here too.
  EXPECT_TRUE(target.Texts().empty());
}

TEST_F(FrameComposer, BackgroundDriftsOnlyWhenShownAndMoving) {
  struct Case {
    bool background, bg_move;
    int sprite_draws;
    double offset;
  };
  // A moving background drifts 0.3 per frame on both axes, so three frames give 0.9. The move flag
  // has no effect while the background is hidden.
  const Case cases[] = {
      {false, false, 0, 0}, {false, true, 0, 0}, {true, false, 3, 0}, {true, true, 3, 0.9}};
  for (const Case& c : cases) {
    RecordingFrameTarget frame;
    const SaverFlags background_flags{.background = c.background, .bg_move = c.bg_move};
    for (int i = 0; i < 3; ++i) ComposeFrame(frame, model, background_flags, At(0, 0, 0));
    int sprite_draws = 0;
    for (const Drawn& d : frame.drawn) sprite_draws += d.kind == Drawn::Sprites;
    EXPECT_EQ(sprite_draws, c.sprite_draws) << c.background << c.bg_move;
    EXPECT_NEAR(frame.engine_x, c.offset, 1e-12) << c.background << c.bg_move;
    EXPECT_NEAR(frame.engine_y, c.offset, 1e-12) << c.background << c.bg_move;
    // A zero offset alone could hide moves that cancel out or add nothing, so the still cases also
    // require that no move was made.
    if (c.offset == 0) {
      EXPECT_EQ(frame.engine_moves, 0);
    }
  }
}

TEST_F(FrameComposer, NotReadyChangesNothingAtAll) {
  model.TargetX = 10;  // a step would move the centre
  // A value no resting point would have, so that a step of the hand chain would show.
  model.HandPoint(7) = {1, 2};
  const ClockModel before = model;
  target.ready = false;
  target.fps = 60;
  flags = {.fps = true, .pictures = false, .background = true, .bg_move = true};
  int samples = 0;
  Compose([&] {
    ++samples;
    return TimeOfDay{};
  });
  EXPECT_EQ(target.ready_checks, 1);
  // The ready check comes before the clock is read, so a frame that can't be drawn doesn't ask for
  // the time.
  EXPECT_EQ(samples, 0);
  EXPECT_TRUE(target.drawn.empty());
  EXPECT_EQ(target.engine_moves, 0);
  EXPECT_EQ(model.CentreX, before.CentreX);
  EXPECT_EQ(model.Smoothing, before.Smoothing);
  EXPECT_EQ(model.HandPoint(7).X, 1);
  EXPECT_EQ(model.NumeralPoint(1).X, before.NumeralPoint(1).X);
}

TEST_F(FrameComposer, SamplesTheTimeOncePerFrame) {
  int samples = 0;
  for (int frame = 0; frame < 3; ++frame) {
    Compose([&] {
      ++samples;
      return TimeOfDay{3, 0, 0};
    });
  }
  EXPECT_EQ(samples, 3);
}

// Each element sits on its chain point after that point's step; the centre alone uses hand
// point 1 as the previous frame left it. With Lag 0 every point lands on its leader at once.
TEST_F(FrameComposer, ElementsSitOnTheirChainPointsAtTheRightStep) {
  model.AutoLag = false;
  model.Lag = 0;
  model.NumeralPoint(1) = {0, 0};
  // The centre picture must show this stale position, while the first dots must already start from
  // the stepped point.
  model.HandPoint(1) = {100, 50};
  Compose(At(3, 0, 0));
  // Numeral 1 has its height at 300 - 200 cos 30° = 126.8; the fraction is dropped before the half
  // of 2 comes off, which leaves 124.
  EXPECT_EQ(target.BlitsOf(FaceSurface(1)).at(0), BlitAt(FaceSurface(1), 497, 124));
  EXPECT_EQ(target.BlitsOf(FaceSurface(12)).at(0), BlitAt(FaceSurface(12), 398, 98));
  EXPECT_EQ(target.BlitsOf(FaceSurface(3)).at(0), BlitAt(FaceSurface(3), 598, 298));
  EXPECT_EQ(target.BlitsOf(ClockSurface::Centre).at(0), BlitAt(ClockSurface::Centre, 100, 50));
  EXPECT_EQ(target.BlitsOf(ClockSurface::Hour).at(0), BlitAt(ClockSurface::Hour, 408, 300));
  // Hand point 1 follows the clock's centre, so with no lag it is back at 400 after one frame.
  EXPECT_EQ(model.HandPoint(1).X, 400);
}

TEST_F(FrameComposer, FailingNumeralPictureEndsOnlyTheNumerals) {
  model.NumeralPoint(6) = {123, 45};  // not stepped this frame once numeral 5 fails
  target.fail_on = [](const Drawn& d) {
    if (d.kind == Drawn::Blit && d.picture == FaceSurface(5)) throw std::runtime_error("lost");
  };
  Compose(At(3, 0, 0));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(target.BlitsOf(FaceSurface(n)).size(), 1u) << n;
  // The target throws before it logs the draw, so numeral 5 itself is missing along with those
  // never tried.
  for (int n = 5; n <= 12; ++n) EXPECT_TRUE(target.BlitsOf(FaceSurface(n)).empty()) << n;
  EXPECT_EQ(model.NumeralPoint(6).X, 123);
  EXPECT_EQ(target.BlitsOf(ClockSurface::Centre).size(), 1u);
  EXPECT_EQ(target.BlitsOf(ClockSurface::Second).size(), 15u);
  EXPECT_EQ(target.drawn.back().kind, Drawn::Present);
}

// A failure with the canvas taken must not leave it taken for the blits that follow.
TEST_F(FrameComposer, FailingTextLetsTheCanvasGoAndTheFrameGoesOn) {
  // A failing V leaves the four numerals before it. A failing frame rate text takes all twelve
  // numerals with it, because both share one failure scope.
  const struct {
    const char* failing_text;
    bool fps;
    size_t texts_written;
  } cases[] = {{"V", false, 4}, {"FPS: 0", true, 0}, {"I", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing_text);
    RecordingFrameTarget frame;
    frame.fail_on = [&](const Drawn& d) {
      if (d.kind == Drawn::Text && d.text == c.failing_text) throw std::runtime_error("no font");
    };
    ClockModel clock = RestingAt400x300();
    ComposeFrame(frame, clock, {.fps = c.fps, .pictures = false}, At(3, 0, 0));
    EXPECT_EQ(frame.Texts().size(), c.texts_written);
    EXPECT_EQ(frame.blits_with_canvas_taken, 0);
    // One centre and three hands of fifteen dots still follow, whichever text failed.
    EXPECT_EQ(frame.Blits().size(), 1u + 45u);
    EXPECT_EQ(frame.drawn.back().kind, Drawn::Present);
  }
}

TEST_F(FrameComposer, FailuresOutsideTheNumeralsEndTheFrameUnpresented) {
  // Unlike a failed numeral, these errors reach the caller, and Present is skipped so that a
  // half-drawn frame isn't shown.
  const struct {
    const char* name;
    std::function<bool(const Drawn&)> fails;
  } cases[] = {
      {"fill", [](const Drawn& d) { return d.kind == Drawn::Fill; }},
      {"sprites", [](const Drawn& d) { return d.kind == Drawn::Sprites; }},
      {"centre",
       [](const Drawn& d) { return d.kind == Drawn::Blit && d.picture == ClockSurface::Centre; }},
      {"hour dot",
       [](const Drawn& d) { return d.kind == Drawn::Blit && d.picture == ClockSurface::Hour; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFrameTarget frame;
    frame.fail_on = [&](const Drawn& d) {
      if (c.fails(d)) throw std::runtime_error(c.name);
    };
    ClockModel clock = RestingAt400x300();
    // The background has to be on here, or the sprites case would have nothing to fail on.
    EXPECT_THROW(ComposeFrame(frame, clock, {.background = true}, At(0, 0, 0)), std::runtime_error);
    for (const Drawn& d : frame.drawn) EXPECT_NE(d.kind, Drawn::Present);
  }
}

}  // namespace
}  // namespace velmora

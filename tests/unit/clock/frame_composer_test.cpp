// Composing one frame: positions, overlap order and failures, against a recording target with
// the time of day injected.
#include "clock/face_geometry.h"
#include "clock/frame_composer.h"
#include "saver/saver_state.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_frame_target.h"

namespace velmora::clock {
namespace {

using test_support::BackgroundAt;
using test_support::BlitAt;
using test_support::Drawn;
using test_support::Mark;
using test_support::RecordingFrameTarget;
using test_support::TextAt;

// The numbers are captured by value because the returned source outlives this call; references to
// the parameters would dangle.
TimeSource At(int hour, int minute, int second) {
  return [=] { return TimeOfDay{hour, minute, second}; };
}

// A clock at rest in the middle of an 800 x 600 surface: the target never moves from there. The
// factors are those of the default settings.
ClockMotion RestingAt400x300() {
  ClockMotion clock;
  clock.model.Lag = 0.8;
  clock.model.AutoLag = true;
  clock.model.Amplitude = 0;
  clock.model.ResetClockModel(800, 600);
  return clock;
}

// What the clocks share, with these settings.
saver::SaverState Sharing(const settings::SaverSettings& settings) {
  // Everything but the settings stays as a new state has it, so the frame rate is unmeasured and
  // its text reads "FPS: 0" until a test assigns a counter.
  saver::SaverState saver;
  saver.settings = settings;
  return saver;
}

saver::SaverState WithPictures() {
  return Sharing({.Pictures = true});
}

// A counter that has measured `frames_per_second` over its first second.
FrameRateCounter MeasuredRate(int frames_per_second) {
  FrameRateCounter counter;
  counter.Start(0);
  // Multiplying before dividing puts the last tick at exactly 1000 ms, which closes the first
  // window with every tick counted: for 60 the ticks fall at 16, 33 and so on up to 1000.
  for (int i = 1; i <= frames_per_second; ++i) {
    counter.Tick(static_cast<uint32_t>(i * 1000 / frames_per_second));
  }
  return counter;
}

// Each test gets its own target, clock and saver state. Tests that loop over cases mostly build a
// local target as well, so that one case's drawing is not counted in the next.
class FrameComposer : public ::testing::Test {
 protected:
  RecordingFrameTarget target;
  ClockMotion clock = RestingAt400x300();
  saver::SaverState saver = WithPictures();
  // These two are references into clock and saver, so a test that writes through them changes what
  // the next Compose sees. They have to stay declared after the objects they refer to.
  ClockModel& model = clock.model;
  settings::SaverSettings& settings = saver.settings;

  FrameResult Compose(const TimeSource& time = At(0, 0, 0)) {
    // The features are derived from saver again on every call, which is how a setting or frame
    // rate changed between two calls reaches the second frame.
    return ComposeFrame(target, clock, kUnscaled, velmora::saver::FrameFeaturesOf(saver), time);
  }

  // A failing test leaves its last frame to look at, painted from the recording.
  void TearDown() override {
    if (!HasFailure()) return;
    // The test's name is part of the file name, so that failures of different tests do not
    // overwrite each other's picture.
    const std::string name = std::string("frame_") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".bmp";
    if (target.SavePicture(name, 800, 600)) std::cout << "The last frame is in " << name << "\n";
  }
};

TEST_F(FrameComposer, NumeralPicturesAreCentredOnTheirCircle) {
  settings.Pictures = true;
  Compose();
  const std::vector<Drawn> blits = target.Blits();
  // Stops the test before the indexing below can run past the end. The twelve numerals come first,
  // numeral n at index n - 1, and the centre follows at index 12.
  ASSERT_GE(blits.size(), 13u);
  EXPECT_EQ(blits[11], BlitAt(FacePicture(12), 398, 98));
  EXPECT_EQ(blits[2], BlitAt(FacePicture(3), 598, 298));
  EXPECT_EQ(blits[5], BlitAt(FacePicture(6), 398, 498));
  EXPECT_EQ(blits[8], BlitAt(FacePicture(9), 198, 298));
  // Round(400.5) and Round(300.5) go to the even neighbour.
  EXPECT_EQ(blits[12], BlitAt(ClockPicture::Centre, 400, 300));
}

// Integer halves for the picture itself, a real half of the second-hand picture for the centre.
TEST_F(FrameComposer, OddPictureSizesUseTruncatedAndRealHalves) {
  // A numeral's corner is its circle point less half its size, truncated: III at (600, 300) sized
  // 7 x 9 goes to (597, 296). The centre's corner is the clock's centre plus a real half of the
  // second-hand picture less a truncated half of its own: a 7 x 3 centre with a 4 x 6 second hand
  // gives 400 + 2 - 3 = 399 and 300 + 3 - 1 = 302.
  struct Case {
    std::pair<int32_t, int32_t> numeral_size, centre_size, second_size;
    Drawn numeral_3, centre;
  };
  const Case cases[] = {
      {{7, 9},
       {5, 5},
       {5, 5},
       BlitAt(FacePicture(3), 597, 296),
       BlitAt(ClockPicture::Centre, 400, 300)},
      {{1, 1},
       {7, 3},
       {4, 6},
       BlitAt(FacePicture(3), 600, 300),
       BlitAt(ClockPicture::Centre, 399, 302)},
      {{6, 4},
       {1, 1},
       {3, 7},
       BlitAt(FacePicture(3), 597, 298),
       BlitAt(ClockPicture::Centre, 402, 304)},  // 401.5 -> 402, 303.5 -> 304
  };
  for (const Case& c : cases) {
    RecordingFrameTarget odd;
    odd.sizes[FacePicture(3)] = c.numeral_size;
    odd.sizes[ClockPicture::Centre] = c.centre_size;
    odd.sizes[ClockPicture::Second] = c.second_size;
    ComposeFrame(odd, clock, kUnscaled, velmora::saver::FrameFeaturesOf(saver), At(0, 0, 0));
    EXPECT_EQ(odd.BlitsOf(FacePicture(3)).at(0), c.numeral_3);
    EXPECT_EQ(odd.BlitsOf(ClockPicture::Centre).at(0), c.centre);
  }
}

TEST_F(FrameComposer, TextNumeralsArePlacedByTheirCorner) {
  settings.Pictures = false;
  Compose();
  const std::vector<Drawn> texts = target.Texts();
  ASSERT_EQ(texts.size(), 12u);
  // The text starts on the circle point itself, with no half size taken off: XII is at (400, 100),
  // where its picture would start at (398, 98).
  EXPECT_EQ(texts[11], TextAt("XII", 400, 100));
  EXPECT_EQ(texts[2], TextAt("III", 600, 300));
  EXPECT_EQ(texts[5], TextAt("VI", 400, 500));
  EXPECT_EQ(texts[8], TextAt("IX", 200, 300));
  EXPECT_TRUE(target.BlitsOf(FacePicture(1)).empty());
}

TEST_F(FrameComposer, HandDotsStepOutwardsAlongTheirAngles) {
  struct Case {
    TimeOfDay time;
    ClockPicture hand;
    int dot;
    int32_t x, y;
  };
  // Dot n lies n spacings from the centre, 8 pixels for the hour, 12 for the minute and 15 for the
  // second hand, and its corner is put there without centring. The last hour dot at 3:00 is 400 +
  // 15 * 8 = 520. At 10:10 the hour angle is 217, and 120 pixels along it are about (-98, -69),
  // hence (302, 231).
  const Case cases[] = {
      {{3, 0, 0}, ClockPicture::Hour, 1, 408, 300},
      {{3, 0, 0}, ClockPicture::Hour, 15, 520, 300},
      {{3, 0, 0}, ClockPicture::Minute, 1, 400, 288},
      {{3, 0, 0}, ClockPicture::Minute, 15, 400, 120},
      {{3, 0, 0}, ClockPicture::Second, 1, 400, 285},
      {{3, 0, 0}, ClockPicture::Second, 15, 400, 75},
      {{10, 10, 0}, ClockPicture::Hour, 15, 302, 231},
      {{10, 10, 0}, ClockPicture::Minute, 15, 557, 211},
      {{15, 0, 45}, ClockPicture::Hour, 15, 520, 300},  // the afternoon wraps onto the morning
      {{15, 0, 45}, ClockPicture::Second, 15, 175, 300},
  };
  for (const Case& c : cases) {
    RecordingFrameTarget frame;
    ComposeFrame(frame, clock, kUnscaled, velmora::saver::FrameFeaturesOf(saver),
                 [&] { return c.time; });
    const std::vector<Drawn> dots = frame.BlitsOf(c.hand);
    ASSERT_EQ(dots.size(), 15u);
    EXPECT_EQ(dots[c.dot - 1], BlitAt(c.hand, c.x, c.y))
        << c.time.hour << ":" << c.time.minute << ":" << c.time.second << " dot " << c.dot;
  }
}

// Later drawing covers earlier drawing, so the order of the whole frame is the picture.
TEST_F(FrameComposer, DrawsEverythingInOverlapOrder) {
  // Assigning the whole struct puts every setting not named here back to its default, instead of
  // keeping what the fixture chose.
  settings = {.ShowFps = true, .Pictures = true, .Background = true, .BackgroundMove = true};
  Compose(At(3, 0, 0));

  // The blits are copied from the recording itself, so this comparison proves only that fill,
  // background and rate text come before all of them and the present after. Their own order is
  // checked below. The offset is already 0.3 because the drift is added before the background is
  // drawn.
  std::vector<Drawn> expected = {Mark(Drawn::Fill), BackgroundAt(0.3, 0.3), TextAt("FPS: 0", 0, 0)};
  const std::vector<Drawn> blits = target.Blits();
  for (size_t i = 0; i < blits.size(); ++i) expected.push_back(blits[i]);
  expected.push_back(Mark(Drawn::Present));
  EXPECT_EQ(target.drawn, expected);

  std::vector<ClockPicture> order;
  for (int n = 1; n <= 12; ++n) order.push_back(FacePicture(n));
  order.push_back(ClockPicture::Centre);
  // The hands are drawn dot by dot together, not one hand after another: dot 1 of all three, then
  // dot 2. Where dots of equal rank overlap, the second hand ends on top.
  for (int i = 1; i <= 15; ++i) {
    order.insert(order.end(), {ClockPicture::Hour, ClockPicture::Minute, ClockPicture::Second});
  }
  std::vector<ClockPicture> blitted;
  for (const Drawn& d : blits) blitted.push_back(d.picture);
  EXPECT_EQ(blitted, order);
}

TEST_F(FrameComposer, TextModeWritesTheNumeralsInOrderBeforeTheCentre) {
  settings = {.ShowFps = false, .Pictures = false};
  Compose();
  std::vector<Drawn> expected = {Mark(Drawn::Fill)};
  for (int i = 1; i <= 12; ++i) {
    // The text entries are taken from the recording, so the later comparison checks that they
    // directly follow the fill; the strings are checked separately on the next line.
    expected.push_back(target.Texts().at(i - 1));
    EXPECT_EQ(target.Texts().at(i - 1).text, RomanNumeral(i));
  }
  const std::vector<Drawn> head(target.drawn.begin(),
                                target.drawn.begin() + static_cast<long>(expected.size()));
  EXPECT_EQ(head, expected);
  EXPECT_EQ(target.drawn.at(expected.size()), BlitAt(ClockPicture::Centre, 400, 300));
}

TEST_F(FrameComposer, FrameRateTextShowsTheLastMeasurementAndFeedsTheSmoothing) {
  settings.ShowFps = true;
  Compose();
  EXPECT_EQ(target.Texts().at(0), TextAt("FPS: 0", 0, 0));
  EXPECT_DOUBLE_EQ(model.Smoothing, 0.97);  // no measurement yet

  // Without clearing, the first text found would still be the previous frame's. The rate belongs
  // to the shared state, not the clock, and reaches the model through the features: at 60 the
  // smoothing falls from 0.97 to 0.922.
  target.drawn.clear();
  saver.frame_rate = MeasuredRate(60);
  Compose();
  EXPECT_EQ(target.Texts().at(0), TextAt("FPS: 60", 0, 0));
  EXPECT_NEAR(model.Smoothing, 0.922, 1e-12);

  settings.ShowFps = false;
  target.drawn.clear();
  Compose();
  EXPECT_TRUE(target.Texts().empty());
}

TEST_F(FrameComposer, BackgroundDriftsOnlyWhenShownAndMoving) {
  struct Case {
    bool background, bg_move;
    int background_draws;
    double offset;
  };
  // Three frames at 0.3 each give 0.9. A hidden background must not drift even with its movement
  // switched on, or it would reappear displaced.
  const Case cases[] = {
      {false, false, 0, 0}, {false, true, 0, 0}, {true, false, 3, 0}, {true, true, 3, 0.9}};
  for (const Case& c : cases) {
    RecordingFrameTarget frame;
    // The offset accumulates in the clock, so each case needs a new one.
    ClockMotion resting = RestingAt400x300();
    const saver::SaverState shared =
        Sharing({.Background = c.background, .BackgroundMove = c.bg_move});
    for (int i = 0; i < 3; ++i)
      ComposeFrame(frame, resting, kUnscaled, velmora::saver::FrameFeaturesOf(shared), At(0, 0, 0));
    std::vector<Drawn> backgrounds;
    for (const Drawn& d : frame.drawn) {
      if (d.kind == Drawn::Background) backgrounds.push_back(d);
    }
    EXPECT_EQ(backgrounds.size(), static_cast<size_t>(c.background_draws))
        << c.background << c.bg_move;
    if (!backgrounds.empty()) {
      EXPECT_NEAR(backgrounds.back().offset.x, c.offset, 1e-12) << c.bg_move;
      EXPECT_NEAR(backgrounds.back().offset.y, c.offset, 1e-12) << c.bg_move;
    }
    // The clock's own offset is checked in the hidden cases too, where there is no drawing to read
    // it from. Where there is one, the last drawing and the clock agree, as the step comes before
    // the draw.
    EXPECT_NEAR(resting.background_offset.x, c.offset, 1e-12) << c.background << c.bg_move;
    EXPECT_NEAR(resting.background_offset.y, c.offset, 1e-12) << c.background << c.bg_move;
  }
}

// All hands of a frame must share one reading. With separate readings, a minute turning over
// between them could pair the hour hand of 3:59 with the minute hand of 4:00.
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
  // Both points are moved away from the centre so that the order shows. Numeral 1 must be drawn
  // after its step, at about 400 + 98.6 - 2 = 496.6, so 497; drawn before it, it would lie near
  // the surface's corner.
  model.NumeralPoint(1) = {0, 0};
  model.HandPoint(1) = {100, 50};
  Compose(At(3, 0, 0));
  EXPECT_EQ(target.BlitsOf(FacePicture(1)).at(0), BlitAt(FacePicture(1), 497, 124));
  EXPECT_EQ(target.BlitsOf(FacePicture(12)).at(0), BlitAt(FacePicture(12), 398, 98));
  EXPECT_EQ(target.BlitsOf(FacePicture(3)).at(0), BlitAt(FacePicture(3), 598, 298));
  // The centre is drawn before hand point 1 is stepped, so it still shows the planted (100, 50).
  // The first hour dot, drawn after that step, is already at 400 + 8.
  EXPECT_EQ(target.BlitsOf(ClockPicture::Centre).at(0), BlitAt(ClockPicture::Centre, 100, 50));
  EXPECT_EQ(target.BlitsOf(ClockPicture::Hour).at(0), BlitAt(ClockPicture::Hour, 408, 300));
  EXPECT_EQ(model.HandPoint(1).X, 400);
}

TEST_F(FrameComposer, FailingNumeralPictureEndsOnlyTheNumerals) {
  model.NumeralPoint(6) = {123, 45};  // not stepped this frame once numeral 5 fails
  // The target calls this for each drawing; one that throws is not recorded, which is why numeral
  // 5 itself is missing from the blits below.
  target.fail_on = [](const Drawn& d) {
    if (d.kind == Drawn::Blit && d.picture == FacePicture(5)) throw std::runtime_error("lost");
  };
  const FrameResult result = Compose(At(3, 0, 0));
  EXPECT_TRUE(result.numerals_failure) << "the frame is not whole";
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(target.BlitsOf(FacePicture(n)).size(), 1u) << n;
  for (int n = 5; n <= 12; ++n) EXPECT_TRUE(target.BlitsOf(FacePicture(n)).empty()) << n;
  // Stepping and drawing alternate numeral by numeral, so a failure also leaves the later points
  // where they were; the planted value would have changed had all points been stepped first.
  EXPECT_EQ(model.NumeralPoint(6).X, 123);
  EXPECT_EQ(target.BlitsOf(ClockPicture::Centre).size(), 1u);
  EXPECT_EQ(target.BlitsOf(ClockPicture::Second).size(), 15u);
  EXPECT_EQ(target.drawn.back().kind, Drawn::Present);
}

TEST_F(FrameComposer, FailingTextEndsOnlyTheNumerals) {
  const struct {
    const char* failing_text;  // nullptr: none fails
    bool fps;
    size_t texts_written;
  } cases[] = {{"V", false, 4}, {"FPS: 0", true, 0}, {"I", false, 0}, {nullptr, true, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing_text ? c.failing_text : "none");
    RecordingFrameTarget frame;
    frame.fail_on = [&](const Drawn& d) {
      // The null check has to come before the comparison, since a std::string must not be compared
      // with a null pointer.
      if (d.kind == Drawn::Text && c.failing_text && d.text == c.failing_text)
        throw std::runtime_error("no font");
    };
    ClockMotion resting = RestingAt400x300();
    const saver::SaverState shared = Sharing({.ShowFps = c.fps, .Pictures = false});
    const FrameResult result = ComposeFrame(frame, resting, kUnscaled,
                                            velmora::saver::FrameFeaturesOf(shared), At(3, 0, 0));
    EXPECT_EQ(result.numerals_failure != nullptr, c.failing_text != nullptr);
    if (result.numerals_failure) {
      try {
        std::rethrow_exception(result.numerals_failure);
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no font") << "the failure itself, for the message";
      }
    }
    EXPECT_EQ(frame.Texts().size(), c.texts_written);
    // The centre and three hands of 15 dots are drawn whatever happened to the texts.
    EXPECT_EQ(frame.Blits().size(), 1u + 45u);
    EXPECT_EQ(frame.drawn.back().kind, Drawn::Present);
  }
}

// Unlike a numeral's failure, which is returned in the result, these leave ComposeFrame as
// exceptions, so the caller gets no result and the half-drawn frame is not shown.
TEST_F(FrameComposer, FailuresOutsideTheNumeralsEndTheFrameUnpresented) {
  const struct {
    const char* name;
    std::function<bool(const Drawn&)> fails;
  } cases[] = {
      {"fill", [](const Drawn& d) { return d.kind == Drawn::Fill; }},
      {"background", [](const Drawn& d) { return d.kind == Drawn::Background; }},
      {"centre",
       [](const Drawn& d) { return d.kind == Drawn::Blit && d.picture == ClockPicture::Centre; }},
      {"hour dot",
       [](const Drawn& d) { return d.kind == Drawn::Blit && d.picture == ClockPicture::Hour; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFrameTarget frame;
    frame.fail_on = [&](const Drawn& d) {
      if (c.fails(d)) throw std::runtime_error(c.name);
    };
    ClockMotion resting = RestingAt400x300();
    // The background has to be switched on, or its case would have nothing to fail on. The centre
    // and the hour dots are blitted with picture numerals and text numerals alike.
    const saver::SaverState shared = Sharing({.Background = true});
    EXPECT_THROW(ComposeFrame(frame, resting, kUnscaled, velmora::saver::FrameFeaturesOf(shared),
                              At(0, 0, 0)),
                 std::runtime_error);
    for (const Drawn& d : frame.drawn) EXPECT_NE(d.kind, Drawn::Present);
  }
}

}  // namespace
}  // namespace velmora::clock

// A wandering clock's frames: every numeral on its surface whatever the monitor, scale, sway and
// lag, today's sway around the path, time rather than frames driving it, the read-out going from
// corner to corner, and a new surface starting the clock again inside it.
#include "clock/wander_target.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "clock/display_scale.h"
#include "clock/face_geometry.h"
#include "clock/frame_composer.h"
#include "support/recording_frame_target.h"

namespace velmora::clock {
namespace {

using test_support::Drawn;
using test_support::RecordingFrameTarget;

// A wandering clock on a surface, with the default factors and 30 x 24 numerals at the scale's
// multiple (or text).
struct WanderingClock {
  RecordingFrameTarget target;
  ClockMotion motion;
  DisplayScale scale;
  FrameFeatures features;
  uint32_t now_ms = 5000;

  WanderingClock(int32_t width, int32_t height, int32_t dpi, int32_t amplitude, double lag,
                 bool pictures, uint32_t seed = 0)
      : scale(ScaleForDpi(dpi)) {
    target.surface = {0, 0, width, height};
    for (int i = 1; i <= 12; ++i)
      target.sizes[FacePicture(i)] = {30 * scale.picture_multiple, 24 * scale.picture_multiple};
    motion.model.Lag = lag;
    motion.model.Amplitude = ScaledAmplitude(amplitude, scale);
    motion.model.RandomSeed = seed;
    motion.model.ResetClockModel(width, height);
    motion.wander.seed = seed;
    features = {.Pictures = pictures, .Wander = true, .frames_per_second = 60};
  }
  int32_t Width() const { return target.surface.Width(); }
  int32_t Height() const { return target.surface.Height(); }
  void Jump() { JumpWanderingTarget(motion.model, motion.wander, Width(), Height()); }
  // One frame, `step_ms` after the last.
  void Frame(uint32_t step_ms) {
    now_ms += step_ms;
    features.now_ms = now_ms;
    target.drawn.clear();
    ComposeFrame(target, motion, scale, features, [] { return TimeOfDay{10, 10, 30}; });
  }
  bool Fits() {
    const TargetRange range =
        WanderTargetRange(Width(), Height(), NumeralReachOf(target, scale, features.Pictures));
    return range.fits_x && range.fits_y;
  }
};

// The numerals drawn in the last frame that reach off the surface.
int NumeralsOff(const WanderingClock& clock) {
  int off = 0;
  for (const Drawn& d : clock.target.drawn) {
    int32_t width = 0, height = 0;
    if (d.kind == Drawn::Blit && d.picture != ClockPicture::Centre &&
        d.picture != ClockPicture::Hour && d.picture != ClockPicture::Minute &&
        d.picture != ClockPicture::Second) {
      width = 30 * clock.scale.picture_multiple;
      height = 24 * clock.scale.picture_multiple;
    } else if (d.kind == Drawn::Text && d.text.rfind("FPS", 0) != 0) {
      width = RoundHalfEven(kTextNumeralWidth * clock.scale.factor);
      height = RoundHalfEven(kTextNumeralHeight * clock.scale.factor);
    } else {
      continue;
    }
    if (d.at.x < 0 || d.at.y < 0 || d.at.x + width > clock.Width() ||
        d.at.y + height > clock.Height())
      ++off;
  }
  return off;
}

TEST(WanderTarget, NumeralsStayOnTheSurfaceWhateverTheMonitorScaleSwayAndLag) {
  struct Monitor {
    int32_t width, height;
  };
  const Monitor monitors[] = {{441, 441},   {640, 480},   {1024, 768},
                              {1920, 1080}, {1080, 1920}, {3840, 2160}};
  int runs = 0;
  for (const Monitor& m : monitors) {
    for (const int32_t dpi : {96, 144, 192, 480}) {
      // A negative amplitude (a hand-edited file) sways over the whole 32-bit range.
      for (const int32_t amplitude : {0, 50, 500, -50}) {
        // A lag beyond 0 to 1 only a hand-edited file gives.
        for (const double lag : {0.8, 0.97, 1.5, -0.5}) {
          for (const bool pictures : {true, false}) {
            WanderingClock clock(m.width, m.height, dpi, amplitude, lag, pictures, 77);
            if (!clock.Fits()) continue;
            ++runs;
            SCOPED_TRACE(std::to_string(m.width) + "x" + std::to_string(m.height) + " at " +
                         std::to_string(dpi) + " dpi, amplitude " + std::to_string(amplitude) +
                         ", lag " + std::to_string(lag) + (pictures ? ", pictures" : ", text"));
            // Frames a second apart, the longest step the path takes: the target races round
            // its rounds, and the chain trails furthest behind it.
            for (int frame = 0; frame < 700; ++frame) {
              if (frame % 3 == 0) clock.Jump();
              clock.Frame(frame < 100 ? 16 : 1000);
              ASSERT_EQ(NumeralsOff(clock), 0) << "frame " << frame;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(runs, 120);
}

TEST(WanderTarget, OnAMonitorSmallerThanTheClockItSwaysInTheMiddleAsItAlwaysHas) {
  for (const auto& [width, height, dpi] :
       {std::tuple{300, 300, 96}, {1920, 1080, 480}, {1, 1, 96}}) {
    WanderingClock wandering(width, height, dpi, 50, 0.8, true, 9);
    WanderingClock still(width, height, dpi, 50, 0.8, true, 9);
    still.features.Wander = false;
    ASSERT_FALSE(wandering.Fits());
    for (int frame = 0; frame < 300; ++frame) {
      if (frame % 10 == 0) {
        wandering.Jump();
        still.motion.model.JumpTarget(width, height);
      }
      wandering.Frame(1000);
      still.Frame(1000);
      ASSERT_EQ(wandering.target.drawn, still.target.drawn) << width << "x" << height;
    }
  }
}

TEST(WanderTarget, TheSwayAroundThePathIsTheModelsJump) {
  WanderingClock clock(1920, 1080, 96, 50, 0.8, true, 0xBEEF);
  ClockModel today;
  today.Amplitude = 50;
  today.RandomSeed = 0xBEEF;
  const TargetRange range =
      WanderTargetRange(1920, 1080, NumeralReachOf(clock.target, clock.scale, true));
  const WanderArea area = WanderAreaOf(1920, 1080, range, 50);
  for (int jump = 0; jump < 200; ++jump) {
    clock.Jump();
    today.JumpTarget(1920, 1080);
    clock.Frame(250);
    // The path keeps the amplitude's sway from the range's sides: it is never cut.
    const WanderPoint point = WanderPosition(0xBEEF, area, 1, clock.motion.wander.seconds);
    ASSERT_EQ(clock.motion.model.TargetX - RoundHalfEven(point.x), today.TargetX - 960);
    ASSERT_EQ(clock.motion.model.TargetY - RoundHalfEven(point.y), today.TargetY - 540);
  }
}

TEST(WanderTarget, ThePathGoesByTimeNotByFramesAndAPauseIsNoLeap) {
  WanderingClock fast(1920, 1080, 96, 0, 0.8, true);
  WanderingClock slow(1920, 1080, 96, 0, 0.8, true);
  fast.Frame(0);
  slow.Frame(0);
  for (int i = 0; i < 60 * 144; ++i) fast.Frame(7);  // 60.48 s
  for (int i = 0; i < 60 * 24; ++i) slow.Frame(42);  // 60.48 s
  EXPECT_NEAR(fast.motion.wander.seconds, 60.48, 1e-9);
  EXPECT_NEAR(slow.motion.wander.seconds, 60.48, 1e-9);
  EXPECT_EQ(fast.motion.model.TargetX, slow.motion.model.TargetX);
  EXPECT_EQ(fast.motion.model.TargetY, slow.motion.model.TargetY);
  // The target has gone a minute's way from the middle.
  EXPECT_GT(std::abs(fast.motion.model.TargetX - 960) + std::abs(fast.motion.model.TargetY - 540),
            300);
  // Half a minute without frames (a pause) goes on by a second at most.
  const double before = slow.motion.wander.seconds;
  slow.Frame(30000);
  EXPECT_NEAR(slow.motion.wander.seconds - before, 1.0, 1e-9);
  // The millisecond clock wrapping is one more step.
  slow.now_ms = 0xFFFFFFF0u;
  slow.Frame(0);
  const double at_wrap = slow.motion.wander.seconds;
  slow.Frame(0x20);
  EXPECT_NEAR(slow.motion.wander.seconds - at_wrap, 0.032, 1e-9);
}

TEST(WanderTarget, TheReadoutGoesFromCornerToCornerEveryFewMinutes) {
  WanderingClock clock(1920, 1080, 144, 0, 0.8, true);
  clock.features.ShowFps = true;
  const int32_t right = 1920 - 108;  // 72 x 20 pixels at 96 dpi, at 1.5 times
  const int32_t bottom = 1080 - 30;
  const Point corners[] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}, {0, 0}};
  clock.Frame(0);
  for (const Point& corner : corners) {
    const std::vector<Drawn> texts = clock.target.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "FPS: 60");
    EXPECT_EQ(texts.front().at, corner) << clock.motion.wander.seconds;
    for (int i = 0; i < 180; ++i) clock.Frame(1000);
  }
}

TEST(WanderTarget, ANewSurfaceStartsTheClockAgainFromItsMiddle) {
  WanderingClock clock(3840, 2160, 96, 50, 0.9, true);
  for (int frame = 0; frame < 200; ++frame) {
    if (frame % 5 == 0) clock.Jump();
    clock.Frame(1000);
  }
  ASSERT_GT(clock.motion.wander.seconds, 100);
  // The monitor becomes a smaller one: from the next frame on, the clock is inside it.
  clock.target.surface = {0, 0, 1024, 768};
  clock.Jump();
  clock.Frame(16);
  EXPECT_LT(clock.motion.wander.seconds, 0.1);
  EXPECT_EQ(NumeralsOff(clock), 0);
  EXPECT_NEAR(clock.motion.model.CentreX, 512, 60);
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 5 == 0) clock.Jump();
    clock.Frame(1000);
    ASSERT_EQ(NumeralsOff(clock), 0) << frame;
  }
}

}  // namespace
}  // namespace velmora::clock

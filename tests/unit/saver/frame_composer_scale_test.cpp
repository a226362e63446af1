// Composing frames at a display scale: at 96 dpi every frame is the one the clock has always
// drawn, to the pixel and to the bit; at twice that, every length on screen is twice as long.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "saver/face_geometry.h"
#include "saver/frame_composer.h"
#include "support/recording_frame_target.h"

namespace velmora {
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

struct ClockRun {
  int width, height;
  double lag;
  bool auto_lag;
  int amplitude;
  bool pictures, fps, background;
  uint32_t seed;
};

// Pictures of odd sizes, so that every halving in the placement counts.
void GiveOddPictureSizes(RecordingFrameTarget& target) {
  target.sizes[ClockPicture::Centre] = {9, 11};
  target.sizes[ClockPicture::Second] = {7, 5};
  target.sizes[ClockPicture::Minute] = {6, 6};
  target.sizes[ClockPicture::Hour] = {5, 9};
  for (int i = 1; i <= 12; ++i) target.sizes[FacePicture(i)] = {21 + 2 * i, 33 - i};
}

// 200 frames of a clock with these settings, the target jumping and the measured rate changing
// now and then, the hands going round the day.
uint64_t DigestOfRun(const ClockRun& run) {
  RecordingFrameTarget target;
  GiveOddPictureSizes(target);
  SaverState state;
  state.Model.Lag = run.lag;
  state.Model.AutoLag = run.auto_lag;
  state.Model.Amplitude = run.amplitude;
  state.Model.RandomSeed = run.seed;
  state.Model.ResetClockModel(run.width, run.height);
  state.Settings = {.ShowFps = run.fps,
                    .Pictures = run.pictures,
                    .Background = run.background,
                    .BackgroundMove = run.background};
  state.FrameRate.Start(0);
  RunDigest digest;
  const int frame_rates[] = {60, 15, 144, 1};
  for (int frame = 0; frame < 200; ++frame) {
    if (frame % 40 == 0) state.Model.JumpTarget(run.width, run.height);
    if (frame % 50 == 0) state.Model.AdjustSmoothing(frame_rates[frame / 50 % 4]);
    state.FrameRate.Tick(static_cast<uint32_t>(frame * 17));
    const int seconds = (frame * 7 * 29 + static_cast<int>(run.seed % 3600)) % 86400;
    const TimeOfDay time{seconds / 3600, seconds / 60 % 60, seconds % 60};
    target.drawn.clear();
    ComposeFrame(target, state, [&] { return time; });
    for (const Drawn& drawn : target.drawn) digest.Add(drawn);
    digest.Add(state.Model);
    digest.Add(state.BackgroundOffset.x);
    digest.Add(state.BackgroundOffset.y);
  }
  return digest.Value();
}

// Recorded from the composer as it was before frames had a scale: a different value means a
// frame at 96 dpi is no longer the frame the clock has always drawn.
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
  }
}

}  // namespace
}  // namespace velmora

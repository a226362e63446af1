// What a windowed frame of the swaying clock fills and copies when only what changed is, over
// black: the boxes' count, their pixels and their share of the surface, and the box around all of
// them (counters), and the cost of keeping them; at 96 dpi on 1024 x 768 and at 192 dpi on
// 2048 x 1536. Pictures are the built-in 5 x 5 dots and 9 x 8 numerals, enlarged by the scale's
// multiple; text runs are taken as 7 pixels a letter and 13 high at 96 dpi, times the scale, and
// as their stamps report them: the box around the text's pixels, without the canvas's margin.
#include <benchmark/benchmark.h>

#include "base/rounding.h"
#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "present/changed_area.h"
#include "saver/saver_state.h"

namespace velmora {
namespace {

class ChangeTrackingTarget : public clock::FrameTarget {
 public:
  ChangeTrackingTarget(int32_t width, int32_t height, const clock::DisplayScale& scale)
      : width_(width), height_(height), scale_(scale) {
    changed.Reset(width, height);
  }

  velmora::present::ChangedArea changed;
  double copied_pixels = 0;
  double bounding_pixels = 0;
  int64_t copied_boxes = 0;

  void FillSurface() override { benchmark::DoNotOptimize(changed.LayBase({})); }
  void DrawBackground(velmora::Offset) override { changed.DrewEverywhere(); }
  void WriteText(Point at, std::string_view text) override {
    const int32_t letter = RoundHalfEven(7 * scale_.factor);
    changed.Drew(RectAt(at.x, at.y, letter * static_cast<int32_t>(text.size()),
                        RoundHalfEven(13 * scale_.factor)));
  }
  void BlitPicture(clock::ClockPicture picture, Point at) override {
    const Rect size = PictureRect(picture);
    changed.Drew(RectAt(at.x, at.y, size.right, size.bottom));
  }
  Rect PictureRect(clock::ClockPicture picture) override {
    const int32_t m = scale_.picture_multiple;
    return picture == clock::ClockPicture::Hour || picture == clock::ClockPicture::Minute ||
                   picture == clock::ClockPicture::Second || picture == clock::ClockPicture::Centre
               ? Rect{0, 0, 5 * m, 5 * m}
               : Rect{0, 0, 9 * m, 8 * m};
  }
  Rect SurfaceRect() override { return {0, 0, width_, height_}; }
  void PresentFrame() override {
    Rect around{};
    for (const Rect& box : changed.TakeChanged()) {
      copied_pixels += static_cast<double>(box.Width()) * box.Height();
      around = IsEmpty(around) ? box : Union(around, box);
      ++copied_boxes;
    }
    bounding_pixels += static_cast<double>(around.Width()) * around.Height();
  }
  double SurfacePixels() const { return static_cast<double>(width_) * height_; }

 private:
  int32_t width_, height_;
  clock::DisplayScale scale_;
};

// `dpi` on a screen of 1024 x 768 times its picture multiple.
void TrackFrames(benchmark::State& state, settings::SaverSettings settings, int32_t dpi) {
  const clock::DisplayScale scale = clock::ScaleForDpi(dpi);
  const int32_t kWidth = 1024 * scale.picture_multiple, kHeight = 768 * scale.picture_multiple;
  ChangeTrackingTarget target(kWidth, kHeight, scale);
  saver::SaverState saver;
  saver.settings = settings;
  clock::ClockMotion clock;
  clock.model.Lag = 0.8;
  clock.model.Amplitude = clock::ScaledAmplitude(50, scale);
  clock.model.ResetClockModel(kWidth, kHeight);
  const clock::TimeSource time = [] { return TimeOfDay{10, 10, 30}; };
  // The first frames copy the whole surface; the figures are for the frames after them.
  for (int i = 0; i < 50; ++i)
    clock::ComposeFrame(target, clock, scale, velmora::saver::FrameFeaturesOf(saver), time);
  target.copied_pixels = 0;
  target.bounding_pixels = 0;
  target.copied_boxes = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // A new target every 12 frames, as at 60 frames a second with the target moving 5 times.
    if (++frames % 12 == 0) clock.model.JumpTarget(kWidth, kHeight);
    clock::ComposeFrame(target, clock, scale, velmora::saver::FrameFeaturesOf(saver), time);
  }
  state.counters["boxes_per_frame"] = static_cast<double>(target.copied_boxes) / frames;
  state.counters["copied_share"] = target.copied_pixels / frames / target.SurfacePixels();
  state.counters["copied_pixels"] = target.copied_pixels / frames;
  // The box around all of a frame's parts: what one copy of them all would take.
  state.counters["bounding_pixels"] = target.bounding_pixels / frames;
}

void BM_ChangedAreaPictureNumerals(benchmark::State& state) {
  TrackFrames(state,
              {.ShowFps = false, .Pictures = true, .Background = false, .BackgroundMove = false},
              static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_ChangedAreaPictureNumerals)->Arg(96)->Arg(192);

void BM_ChangedAreaTextNumeralsAndReadout(benchmark::State& state) {
  TrackFrames(state,
              {.ShowFps = true, .Pictures = false, .Background = false, .BackgroundMove = false},
              static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_ChangedAreaTextNumeralsAndReadout)->Arg(96)->Arg(192);

// Text numerals without the read-out: the saver as it runs without a pictures folder.
void BM_ChangedAreaTextNumerals(benchmark::State& state) {
  TrackFrames(state,
              {.ShowFps = false, .Pictures = false, .Background = false, .BackgroundMove = false},
              static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_ChangedAreaTextNumerals)->Arg(96)->Arg(192);

}  // namespace
}  // namespace velmora

// What a windowed frame of the swaying clock fills and copies when only what changed is, over
// black: the boxes' count and their share of the surface (counters), and the cost of keeping
// them. Pictures are the built-in 5 x 5 dots and 9 x 8 numerals; text runs are taken as 7 pixels
// a letter and 13 high, with the margin the display adds around text.
#include <benchmark/benchmark.h>

#include "present/changed_area.h"
#include "saver/frame_composer.h"

namespace velmora {
namespace {

class ChangeTrackingTarget : public FrameTarget {
 public:
  explicit ChangeTrackingTarget(int32_t width, int32_t height) : width_(width), height_(height) {
    changed.Reset(width, height);
  }

  present::ChangedArea changed;
  double copied_pixels = 0;
  int64_t copied_boxes = 0;

  void FillSurface() override { benchmark::DoNotOptimize(changed.LayBase({})); }
  void DrawBackground(velmora::Offset) override { changed.DrewEverywhere(); }
  void WriteText(Point at, std::string_view text) override {
    constexpr int32_t kMargin = 7;
    changed.Drew({at.x - kMargin, at.y - kMargin,
                  at.x + 7 * static_cast<int32_t>(text.size()) + kMargin, at.y + 13 + kMargin});
  }
  void BlitPicture(ClockPicture picture, Point at) override {
    const Rect size = PictureRect(picture);
    changed.Drew(RectAt(at.x, at.y, size.right, size.bottom));
  }
  Rect PictureRect(ClockPicture picture) override {
    return picture == ClockPicture::Hour || picture == ClockPicture::Minute ||
                   picture == ClockPicture::Second || picture == ClockPicture::Centre
               ? Rect{0, 0, 5, 5}
               : Rect{0, 0, 9, 8};
  }
  void PresentFrame() override {
    for (const Rect& box : changed.TakeChanged()) {
      copied_pixels += static_cast<double>(box.Width()) * box.Height();
      ++copied_boxes;
    }
  }
  double SurfacePixels() const { return static_cast<double>(width_) * height_; }

 private:
  int32_t width_, height_;
};

void TrackFrames(benchmark::State& state, SaverSettings settings) {
  constexpr int32_t kWidth = 1024, kHeight = 768;
  ChangeTrackingTarget target(kWidth, kHeight);
  SaverState saver;
  saver.Settings = settings;
  ClockState clock;
  clock.Model.Lag = 0.8;
  clock.Model.Amplitude = 50;
  clock.Model.ResetClockModel(kWidth, kHeight);
  const TimeSource time = [] { return TimeOfDay{10, 10, 30}; };
  // The first frames copy the whole surface; the figures are for the frames after them.
  for (int i = 0; i < 50; ++i) ComposeFrame(target, clock, saver, time);
  target.copied_pixels = 0;
  target.copied_boxes = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // A new target every 12 frames, as at 60 frames a second with the target moving 5 times.
    if (++frames % 12 == 0) clock.Model.JumpTarget(kWidth, kHeight);
    ComposeFrame(target, clock, saver, time);
  }
  state.counters["boxes_per_frame"] = static_cast<double>(target.copied_boxes) / frames;
  state.counters["copied_share"] = target.copied_pixels / frames / target.SurfacePixels();
}

void BM_ChangedAreaPictureNumerals(benchmark::State& state) {
  TrackFrames(state,
              {.ShowFps = false, .Pictures = true, .Background = false, .BackgroundMove = false});
}
BENCHMARK(BM_ChangedAreaPictureNumerals);

void BM_ChangedAreaTextNumeralsAndReadout(benchmark::State& state) {
  TrackFrames(state,
              {.ShowFps = true, .Pictures = false, .Background = false, .BackgroundMove = false});
}
BENCHMARK(BM_ChangedAreaTextNumeralsAndReadout);

}  // namespace
}  // namespace velmora

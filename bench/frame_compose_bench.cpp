// Cost of composing one frame of the swaying clock: model steps, geometry and the 58 draw
// calls, into a target that only counts them, so the drawing platform's own cost is left out.
#include <benchmark/benchmark.h>

#include "clock/frame_composer.h"
#include "saver/saver_state.h"

namespace velmora {
namespace {

class CountingTarget : public clock::FrameTarget {
 public:
  int64_t calls = 0;

  void FillSurface() override { ++calls; }
  void DrawBackground(Offset offset) override { calls += static_cast<int64_t>(offset.x); }
  void WriteText(Point at, std::string_view text) override {
    calls += at.x + at.y + static_cast<int64_t>(text.size());
  }
  void BlitPicture(clock::ClockPicture, Point at) override { calls += at.x + at.y; }
  Rect PictureRect(clock::ClockPicture) override { return {0, 0, 5, 5}; }
  Rect SurfaceRect() override { return {0, 0, 800, 600}; }
  void PresentFrame() override { ++calls; }
};

void ComposeFrames(benchmark::State& state, settings::SaverSettings settings) {
  CountingTarget target;
  saver::SaverState saver;
  saver.settings = settings;
  clock::ClockMotion clock;
  clock.model.Lag = 0.8;
  clock.model.Amplitude = 50;
  clock.model.ResetClockModel(800, 600);
  const clock::TimeSource time = [] { return TimeOfDay{10, 10, 30}; };
  int64_t frame = 0;
  for (auto _ : state) {
    // Keep the face swaying as it does on screen: a new target every few frames.
    if (++frame % 8 == 0) clock.model.JumpTarget(800, 600);
    clock::ComposeFrame(target, clock, clock::kUnscaled, velmora::saver::FrameFeaturesOf(saver),
                        time);
  }
  benchmark::DoNotOptimize(target.calls);
  state.SetItemsProcessed(state.iterations());
}

void BM_ComposeFramePictures(benchmark::State& state) {
  ComposeFrames(state,
                {.ShowFps = true, .Pictures = true, .Background = true, .BackgroundMove = true});
}
BENCHMARK(BM_ComposeFramePictures);

void BM_ComposeFrameTextNumerals(benchmark::State& state) {
  ComposeFrames(state,
                {.ShowFps = true, .Pictures = false, .Background = false, .BackgroundMove = false});
}
BENCHMARK(BM_ComposeFrameTextNumerals);

}  // namespace
}  // namespace velmora

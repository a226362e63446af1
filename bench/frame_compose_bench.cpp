// Cost of composing one frame of the swaying clock: model steps, geometry and the 58 draw
// calls, into a target that only counts them, so the drawing platform's own cost is left out.
#include <benchmark/benchmark.h>

#include "saver/clock_model.h"
#include "saver/frame_composer.h"

namespace velmora {
namespace {

class CountingTarget : public FrameTarget {
 public:
  int64_t calls = 0;
  double engine_x = 0, engine_y = 0;

  bool SurfaceReady() override { return true; }
  void FillSurface(uint32_t) override { ++calls; }
  double EngineX() const override { return engine_x; }
  double EngineY() const override { return engine_y; }
  void SetEngineOffset(double x, double y) override {
    engine_x = x;
    engine_y = y;
  }
  void DrawSprites() override { ++calls; }
  void SurfaceCanvas() override { ++calls; }
  void WriteText(int32_t x, int32_t y, std::string_view text) override {
    calls += x + y + static_cast<int64_t>(text.size());
  }
  void ReleaseCanvas() override { ++calls; }
  void BlitPicture(ClockSurface, int32_t x, int32_t y) override { calls += x + y; }
  int32_t PictureWidth(ClockSurface) override { return 5; }
  int32_t PictureHeight(ClockSurface) override { return 5; }
  void PresentFrame() override { ++calls; }
  int32_t FramesPerSecond() override { return 60; }
};

void ComposeFrames(benchmark::State& state, SaverFlags flags) {
  CountingTarget target;
  ClockModel model;
  model.ResetClockModel(800, 600);
  const TimeSource time = [] { return TimeOfDay{10, 10, 30}; };
  int64_t frame = 0;
  for (auto _ : state) {
    // Keep the face swaying as it does on screen: a new target every few frames.
    if (++frame % 8 == 0) model.JumpTarget(800, 600);
    ComposeFrame(target, model, flags, time);
  }
  benchmark::DoNotOptimize(target.calls);
  state.SetItemsProcessed(state.iterations());
}

void BM_ComposeFramePictures(benchmark::State& state) {
  ComposeFrames(state, {.fps = true, .pictures = true, .background = true, .bg_move = true});
}
BENCHMARK(BM_ComposeFramePictures);

void BM_ComposeFrameTextNumerals(benchmark::State& state) {
  ComposeFrames(state, {.fps = true, .pictures = false, .background = false, .bg_move = false});
}
BENCHMARK(BM_ComposeFrameTextNumerals);

}  // namespace
}  // namespace velmora

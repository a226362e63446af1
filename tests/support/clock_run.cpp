// Runs of frames of one clock into a recording target.
#include "support/clock_run.h"

#include "saver/saver_state.h"

namespace test_support {

using velmora::clock::ClockPicture;

void GiveOddPictureSizes(RecordingFrameTarget& target, int multiple) {
  const int n = multiple;
  target.sizes[ClockPicture::Centre] = {9 * n, 11 * n};
  target.sizes[ClockPicture::Second] = {7 * n, 5 * n};
  target.sizes[ClockPicture::Minute] = {6 * n, 6 * n};
  target.sizes[ClockPicture::Hour] = {5 * n, 9 * n};
  for (int i = 1; i <= 12; ++i)
    target.sizes[velmora::clock::FacePicture(i)] = {(21 + 2 * i) * n, (33 - i) * n};
}

void RunClockFrames(const ClockRun& run, std::optional<velmora::clock::DisplayScale> scale,
                    const RunPace& pace, const FrameVisit& visit) {
  RecordingFrameTarget target;
  const velmora::clock::DisplayScale at = scale.value_or(velmora::clock::kUnscaled);
  GiveOddPictureSizes(target, at.picture_multiple);
  velmora::clock::ClockMotion clock;
  velmora::saver::SaverState state;
  clock.model.Lag = run.lag;
  clock.model.AutoLag = run.auto_lag;
  clock.model.Amplitude = velmora::clock::ScaledAmplitude(run.amplitude, at);
  clock.model.RandomSeed = run.seed;
  clock.model.ResetClockModel(run.width, run.height);
  state.settings = {.ShowFps = run.fps,
                    .Pictures = run.pictures,
                    .Background = run.background,
                    .BackgroundMove = run.background};
  state.frame_rate.Start(0);
  const int rates = static_cast<int>(pace.frame_rates.size());
  for (int frame = 0; frame < pace.frames; ++frame) {
    if (frame % 40 == 0) clock.model.JumpTarget(run.width, run.height);
    if (frame % pace.rate_every == 0)
      clock.model.AdjustSmoothing(pace.frame_rates[frame / pace.rate_every % rates]);
    state.frame_rate.Tick(static_cast<uint32_t>(frame * 17));
    // Seven seconds a frame: the hands go through every hour of the day over a run.
    const int seconds = (frame * 7 * 29 + static_cast<int>(run.seed % 3600)) % 86400;
    const velmora::TimeOfDay time{seconds / 3600, seconds / 60 % 60, seconds % 60};
    target.drawn.clear();
    velmora::clock::ComposeFrame(target, clock, at, velmora::saver::FrameFeaturesOf(state),
                                 [&] { return time; });
    visit(frame, time, target.drawn, clock);
  }
}

}  // namespace test_support

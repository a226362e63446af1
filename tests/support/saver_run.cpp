// The saver's run of frames on one monitor, its two timers simulated.
#include "support/saver_run.h"

#include <chrono>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"
#include "clock/builtin_pictures.h"
#include "present/periodic_deadline.h"
#include "saver/saver_options.h"
#include "saver/unavailable_features.h"

namespace test_support {
namespace {

using velmora::clock::BuiltinPicture;

std::pair<int32_t, int32_t> BuiltinSize(BuiltinPicture item) {
  const velmora::bitmap::Image picture = velmora::bitmap::DecodePackedBitmap(
      velmora::clock::BuiltinPictureBytes(item), velmora::bitmap::kLargestBuiltinPicturePixels);
  return {picture.width, picture.height};
}

}  // namespace

void GiveBuiltinPictureSizes(RecordingFrameTarget& target) {
  target.sizes[ClockPicture::Centre] = BuiltinSize(BuiltinPicture::GreenDot);
  target.sizes[ClockPicture::Second] = BuiltinSize(BuiltinPicture::GreenDot);
  target.sizes[ClockPicture::Minute] = BuiltinSize(BuiltinPicture::YellowDot);
  target.sizes[ClockPicture::Hour] = BuiltinSize(BuiltinPicture::RedDot);
}

velmora::settings::SaverSettings WithoutPictureFolder(velmora::settings::SaverSettings settings) {
  velmora::saver::TurnOff({.background = true, .numeral_pictures = true}, settings);
  return settings;
}

void RunSaverFrames(const SaverRun& run, int frames, const FrameVisit& visit) {
  RecordingFrameTarget target;
  GiveBuiltinPictureSizes(target);
  target.surface = {0, 0, run.width, run.height};
  velmora::saver::SaverState state;
  velmora::saver::ApplySaverSettings(WithoutPictureFolder(run.settings), state);
  const velmora::clock::DisplayScale scale = velmora::clock::kUnscaled;
  // The clock at rest in the middle of its monitor, with the settings' factors and the primary
  // clock's seed for its model and its path, as a clock starts.
  velmora::clock::ClockMotion clock =
      velmora::saver::StartingMotion(state.settings, 0, run.width, run.height, scale);
  state.frame_rate.Start(0);
  // The saver's own schedule of the jumps: due every `delay` ms, taken once at the frame that
  // finds it due however often it came due.
  velmora::present::PeriodicDeadline target_timer;
  target_timer.Start(
      std::chrono::milliseconds(velmora::saver::TargetTimerInterval(run.settings.DelayMs)),
      velmora::present::Nanoseconds{0});
  for (int frame = 0; frame < frames; ++frame) {
    const int64_t now_ms = int64_t{frame} * 1000 / run.frames_per_second;
    if (target_timer.Take(std::chrono::milliseconds(now_ms)))
      velmora::clock::JumpWanderingTarget(clock.model, clock.wander, run.width, run.height);
    state.frame_rate.Tick(static_cast<uint32_t>(now_ms));
    const int64_t seconds = (run.start_second + now_ms / 1000) % 86400;
    const velmora::TimeOfDay time{static_cast<int>(seconds / 3600),
                                  static_cast<int>(seconds / 60 % 60),
                                  static_cast<int>(seconds % 60)};
    target.drawn.clear();
    velmora::clock::ComposeFrame(
        target, clock, scale, velmora::saver::FrameFeaturesOf(state, static_cast<uint32_t>(now_ms)),
        [&] { return time; });
    visit(frame, time, target.drawn, clock);
  }
}

}  // namespace test_support

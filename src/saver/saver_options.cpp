// Settings to the saver's state and motion factors.
#include "saver/saver_options.h"

namespace velmora::saver {

void ApplySaverSettings(const settings::SaverSettings& settings, SaverState& state) {
  state.settings = settings;
}

void ApplyMotionSettings(const settings::SaverSettings& settings, clock::ClockModel& model,
                         const clock::DisplayScale& scale) {
  model.AutoLag = settings.Auto;
  ApplyAmplitude(settings, model, scale);
  // A percentage becomes a fraction: 25 gives 0.25.
  model.Lag = settings.LagPercent * 0.01;
}

clock::ClockMotion StartingMotion(const settings::SaverSettings& settings, uint32_t seed,
                                  int32_t width, int32_t height, const clock::DisplayScale& scale) {
  clock::ClockMotion motion;
  motion.model.Smoothing = 0.97;
  motion.model.RandomSeed = seed;
  motion.wander.seed = seed;
  // The reset comes before the settings, so that the lag and amplitude they give are the last ones
  // written.
  motion.model.ResetClockModel(width, height);
  ApplyMotionSettings(settings, motion.model, scale);
  return motion;
}

void ApplyAmplitude(const settings::SaverSettings& settings, clock::ClockModel& model,
                    const clock::DisplayScale& scale) {
  // Computed from the setting each time, not from the model's present amplitude, so repeated scale
  // changes do not compound.
  model.Amplitude = clock::ScaledAmplitude(settings.AmplitudePixels, scale);
}

uint32_t TargetTimerInterval(int32_t DelayMs) {
  // The sign is tested before the cast, as -1 cast to unsigned would be an interval of 4294967295.
  return DelayMs > 0 ? static_cast<uint32_t>(DelayMs) : 0;
}

}  // namespace velmora::saver

// Settings to the saver's state and motion factors.
#include "saver/saver_options.h"

namespace velmora {

void ApplySaverSettings(const SaverSettings& settings, SaverState& state) {
  state.Settings = settings;
}

void ApplyMotionSettings(const SaverSettings& settings, ClockModel& model) {
  model.AutoLag = settings.Auto;
  model.Amplitude = settings.AmplitudePixels;
  model.Lag = settings.LagPercent * 0.01;
}

uint32_t TargetTimerInterval(int32_t DelayMs) {
  return DelayMs > 0 ? static_cast<uint32_t>(DelayMs) : 0;
}

}  // namespace velmora

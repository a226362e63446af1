// Settings to run-time flags and motion factors.
#include "saver/saver_options.h"

namespace velmora {

SaverWindowOptions ApplySaverSettings(const SaverSettings& settings, SaverState& state) {
  SaverWindowOptions options;
  options.full_screen = settings.FullScreen;
  state.Flags.fps = settings.ShowFps;
  state.Flags.pictures = settings.Pictures;
  state.Flags.background = settings.Background;
  state.Flags.bg_move = settings.BackgroundMove;
  state.Model.AutoLag = settings.Auto;
  options.target_interval_ms = settings.DelayMs > 0 ? static_cast<uint32_t>(settings.DelayMs) : 0;
  state.Model.Amplitude = settings.AmplitudePixels;
  state.Model.Lag = settings.LagPercent * 0.01;
  return options;
}

}  // namespace velmora

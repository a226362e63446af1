// Settings to run-time flags.
#include "saver/saver_options.h"

namespace velmora {

SaverWindowOptions ApplySaverSettings(const SaverSettings& settings, SaverFlags& flags,
                                      ClockModel& model) {
  SaverWindowOptions options;
  options.full_screen = settings.FullScreen;
  flags.fps = settings.ShowFps;
  flags.pictures = settings.Pictures;
  flags.background = settings.Background;
  flags.bg_move = settings.BackgroundMove;
  model.AutoLag = settings.Auto;
  options.target_interval_ms = settings.DelayMs > 0 ? static_cast<uint32_t>(settings.DelayMs) : 0;
  model.Amplitude = settings.AmplitudePixels;
  model.Lag = settings.LagPercent * 0.01;
  return options;
}

}  // namespace velmora

// Everything the running saver keeps besides its displays and its clocks' own state: what its
// clocks share (the run-time flags, the measured frame rate, where the mouse was). Frames read it
// through the few features they draw; keys, the mouse and the target timer change it.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "clock/frame_composer.h"
#include "clock/frame_rate.h"
#include "saver/saver_input.h"
#include "settings/settings.h"

namespace velmora::saver {

// What every clock of the saver shares.
struct SaverState {
  // The settings as the file gave them. Frames read ShowFps, Pictures, Background,
  // BackgroundMove and Wander; the F key toggles ShowFps, and a picture or background that fails to
  // load turns Pictures or Background off.
  settings::SaverSettings settings;
  // Frames counted as the frame timer fires them.
  clock::FrameRateCounter frame_rate;
  MouseMoveTracker mouse;
};

// What a frame at `now_ms` (the system's millisecond tick) reads of the saver's shared state.
inline clock::FrameFeatures FrameFeaturesOf(const SaverState& saver, uint32_t now_ms = 0) {
  return {.ShowFps = saver.settings.ShowFps,
          .Pictures = saver.settings.Pictures,
          .Background = saver.settings.Background,
          .BackgroundMove = saver.settings.BackgroundMove,
          .Wander = saver.settings.Wander,
          .frames_per_second = saver.frame_rate.FramesPerSecond(),
          .now_ms = now_ms};
}

}  // namespace velmora::saver

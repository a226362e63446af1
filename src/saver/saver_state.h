// Everything the running saver keeps besides its display: the motion model, the run-time flags,
// the background's drift, the measured frame rate and where the mouse was. Frames read and step
// it; keys, the mouse and the target timer change it.
#pragma once

#include "base/geometry.h"
#include "saver/clock_model.h"
#include "saver/frame_rate.h"
#include "saver/saver_input.h"
#include "settings/settings.h"

namespace velmora {

struct SaverState {
  ClockModel Model;
  // The settings as the file gave them. Frames read ShowFps, Pictures, Background and
  // BackgroundMove; the F key toggles ShowFps, and a picture or background that fails to load
  // turns Pictures or Background off.
  SaverSettings Settings;
  // How far the background has drifted, in real pixels: its tiles start there.
  Offset BackgroundOffset;
  // Frames counted as the frame timer fires them.
  FrameRateCounter FrameRate;
  MouseMoveTracker Mouse;
};

}  // namespace velmora

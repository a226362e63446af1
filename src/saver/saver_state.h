// Everything the running saver keeps besides its displays: what its clocks share (the run-time
// flags, the measured frame rate, where the mouse was) and what each clock has of its own (its
// motion model and its background's drift). Frames read the one and step the other; keys, the
// mouse and the target timer change them.
#pragma once

#include "base/geometry.h"
#include "saver/clock_model.h"
#include "saver/frame_rate.h"
#include "saver/saver_input.h"
#include "settings/settings.h"

namespace velmora {

// One clock's own: each clock on the screen sways by itself.
struct ClockState {
  ClockModel Model;
  // How far the background has drifted, in real pixels: its tiles start there.
  Offset BackgroundOffset;
};

// What every clock of the saver shares.
struct SaverState {
  // The settings as the file gave them. Frames read ShowFps, Pictures, Background and
  // BackgroundMove; the F key toggles ShowFps, and a picture or background that fails to load
  // turns Pictures or Background off.
  SaverSettings Settings;
  // Frames counted as the frame timer fires them.
  FrameRateCounter FrameRate;
  MouseMoveTracker Mouse;
};

}  // namespace velmora

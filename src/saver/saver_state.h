// Everything the running saver keeps besides its display: the motion model, the run-time flags,
// the background's drift, the measured frame rate and where the mouse was. Frames read and step
// it; keys, the mouse and the target timer change it.
#pragma once

#include "saver/clock_model.h"
#include "saver/frame_rate.h"
#include "saver/saver_input.h"

namespace velmora {

// Flags the saver reads every frame; they start from the settings, keys and failed loads change
// them at run time.
struct SaverFlags {
  bool fps = false;         // frame-rate read-out
  bool pictures = false;    // numerals as pictures; clear: Roman text
  bool background = false;  // background sprite drawn
  bool bg_move = false;     // and drifting
};

struct SaverState {
  ClockModel Model;
  SaverFlags Flags;
  // The background's scroll offsets (the sprite engine's EngineX and EngineY), in real pixels.
  double EngineX = 0;
  double EngineY = 0;
  // Frames counted as the frame timer fires them.
  FrameRateCounter FrameRate;
  MouseMoveTracker Mouse;
};

}  // namespace velmora

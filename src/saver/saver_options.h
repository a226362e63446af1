// The saver's run-time switches and how the settings file sets them up at start.
#pragma once

#include <cstdint>

#include "app/settings.h"
#include "saver/clock_model.h"

namespace velmora {

// Flags the saver reads every frame; keys and failed loads change them at run time.
struct SaverFlags {
  bool fps = false;         // frame-rate read-out
  bool pictures = true;     // numerals as pictures; clear: Roman text
  bool background = false;  // background sprite drawn
  bool bg_move = false;     // and drifting
};

// What the form itself does with the settings.
struct SaverWindowOptions {
  bool full_screen = false;
  uint32_t target_interval_ms = 200;  // Timer1; 0: never fires
};

// Copies the settings into the flags and the motion model, field by field; the model's
// Smoothing is not touched. A negative delay counts as 0: the target timer never fires.
SaverWindowOptions ApplySaverSettings(const SaverSettings& settings, SaverFlags& flags,
                                      ClockModel& model);

}  // namespace velmora

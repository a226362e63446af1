// How the settings file sets up the saver at start.
#pragma once

#include <cstdint>

#include "saver/saver_state.h"
#include "settings/settings.h"

namespace velmora {

// What the form itself does with the settings.
struct SaverWindowOptions {
  bool full_screen = false;
  uint32_t target_interval_ms = 0;  // Timer1; 0: never fires
};

// Copies the settings into the flags and the motion model, field by field; the model's
// Smoothing is not touched. A negative delay counts as 0: the target timer never fires.
SaverWindowOptions ApplySaverSettings(const SaverSettings& settings, SaverState& state);

}  // namespace velmora

// How the settings file sets up the saver at start.
#pragma once

#include <cstdint>

#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "saver/saver_state.h"
#include "settings/settings.h"

namespace velmora::saver {

// Keeps the settings in the state.
void ApplySaverSettings(const settings::SaverSettings& settings, SaverState& state);

// Gives a clock's motion model its lag and amplitude, the amplitude at the clock's scale; its
// Smoothing is not touched.
void ApplyMotionSettings(const settings::SaverSettings& settings, clock::ClockModel& model,
                         const clock::DisplayScale& scale = clock::kUnscaled);
// A clock's motion as it starts: at rest in the middle of a `width` x `height` surface, its model
// and its path on `seed`, with the settings' factors at the clock's scale.
clock::ClockMotion StartingMotion(const settings::SaverSettings& settings, uint32_t seed,
                                  int32_t width, int32_t height, const clock::DisplayScale& scale);
// The one place a clock's amplitude is set: the setting (in 96-dpi pixels) at the clock's scale,
// at its start and at each new scale.
void ApplyAmplitude(const settings::SaverSettings& settings, clock::ClockModel& model,
                    const clock::DisplayScale& scale);

// The target timer's interval for `DelayMs`: a negative delay counts as 0, a timer that never
// fires.
uint32_t TargetTimerInterval(int32_t DelayMs);

}  // namespace velmora::saver

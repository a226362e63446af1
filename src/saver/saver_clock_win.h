// SaverClock: one clock of the saver, the same on the primary (in the form's window) and on every
// other monitor (in a window of its own): its display, its motion on it, and the scale it is drawn
// at, which its display keeps.
#pragma once

#include <windows.h>

#include <string>

#include "bitmap/image.h"
#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "clock/frame_rate.h"
#include "present/delivery_options.h"
#include "saver/clock_display_win.h"
#include "settings/settings.h"

namespace velmora::saver {

// What a clock starts with: the saver's settings, the background's picture if any, a seed of its
// own and its monitor's scale.
struct ClockStart {
  const settings::SaverSettings& settings;
  const bitmap::Image* background = nullptr;
  uint32_t seed = 0;
  clock::DisplayScale scale;
};

class SaverClock {
 public:
  // A clock whose display is a new child window of `parent`, covering its client area and hiding
  // the pointer; `module_folder` (ending with its separator) holds the "pict" folder. Closed.
  SaverClock(HWND parent, const std::wstring& module_folder, present::DeliveryOptions delivery);
  SaverClock(const SaverClock&) = delete;
  SaverClock& operator=(const SaverClock&) = delete;

  ClockDisplay& Display() { return display_; }
  clock::ClockMotion& Motion() { return motion_; }
  // Its own frames, at its own monitor's rate: the read-out and the motion's smoothing follow it.
  clock::FrameRateCounter& FrameRate() { return frame_rate_; }
  const clock::DisplayScale& Scale() const { return display_.Scale(); }

  // Sets the clock up as at a start, on its display's size now (the window's while closed): full
  // screen or not and at the brightness the settings say, the background's picture, its motion at
  // rest in the middle with the settings' factors and `start.seed`, drawn at `start.scale` from its
  // first frame.
  void Start(const ClockStart& start);
  // The clock's monitor is now at `scale`: from its next frame on the clock is drawn at it (its
  // display makes its pictures and font at it, its target's amplitude is the setting's at it), and
  // its motion is started again from the middle, as at a start. Nothing when the scale is the
  // clock's already.
  void FollowScaleChange(const settings::SaverSettings& settings, const clock::DisplayScale& scale);
  // A new random target within its display (around its path's point, while it wanders).
  void JumpTarget() {
    clock::JumpWanderingTarget(motion_.model, motion_.wander, display_.Width(), display_.Height());
  }

 private:
  ClockDisplay display_;
  clock::ClockMotion motion_;
  clock::FrameRateCounter frame_rate_;
};

}  // namespace velmora::saver

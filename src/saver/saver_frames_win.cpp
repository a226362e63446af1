// SaverForm: a frame of every clock, and the target's jumps.
#include "saver/saver_form_win.h"

#include <exception>

#include "base/time_of_day.h"
#include "clock/frame_composer.h"
#include "saver/unavailable_features.h"

namespace velmora::saver {

void SaverForm::FrameTimerTimer(int /*LagCount*/) {
  const uint32_t now_ms = GetTickCount();
  State.frame_rate.Tick(now_ms);
  try {
    bool presented = false;
    std::exception_ptr numerals_failure;
    for (SaverClock* clock : Clocks()) {
      ClockDisplay& display = clock->Display();
      // Surfaces lost meanwhile are restored here, and the pictures made again in them; what
      // cannot be had turns its feature off.
      const FrameReadiness ready = display.NewFrame();
      if (!ready.draw) continue;
      TurnOff(ready.off, State.settings);
      const clock::FrameResult frame =
          clock::ComposeFrame(display, clock->Motion(), clock->Scale(),
                              FrameFeaturesOf(State, now_ms), velmora::LocalTimeOfDay);
      presented = true;
      if (frame.numerals_failure) numerals_failure = frame.numerals_failure;
    }
    // Numerals that keep failing are the display failing, and get its quiet retries and box. The
    // clocks of one tick are one frame of the saver's: one clock failing every tick is failing.
    if (presented && Recovery.Presented(numerals_failure != nullptr))
      std::rethrow_exception(numerals_failure);
  } catch (const std::exception& error) {
    DisplayFailed(error);
  }
}

void SaverForm::TargetTimerTimer() {
  for (SaverClock* clock : Clocks()) clock->JumpTarget();
}

}  // namespace velmora::saver

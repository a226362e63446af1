// SaverForm: a frame of each clock whose monitor refreshed, and the target's jumps.
#include "saver/saver_form_win.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "base/time_of_day.h"
#include "clock/frame_composer.h"
#include "saver/unavailable_features.h"

namespace velmora::saver {

void SaverForm::FrameTimerTimer(int /*LagCount*/) {
  const uint32_t now_ms = GetTickCount();
  try {
    bool presented = false;
    std::exception_ptr numerals_failure;
    const std::vector<SaverClock*> clocks = Clocks();
    for (SaverClock* clock : clocks) {
      ClockDisplay& display = clock->Display();
      // Each clock at its own monitor's refresh: the others wait for theirs.
      if (!display.Due()) continue;
      // Each clock counts its own frames; the saver's rate is the primary's.
      clock->FrameRate().Tick(now_ms);
      if (clock == clocks.front()) State.frame_rate.Tick(now_ms);
      // Surfaces lost meanwhile are restored here, and the pictures made again in them; what
      // cannot be had turns its feature off.
      const FrameReadiness ready = display.NewFrame();
      if (!ready.draw) continue;
      TurnOff(ready.off, State.settings);
      clock::FrameFeatures features = FrameFeaturesOf(State, now_ms);
      features.frames_per_second = clock->FrameRate().FramesPerSecond();
      const clock::FrameResult frame = clock::ComposeFrame(display, clock->Motion(), clock->Scale(),
                                                           features, velmora::LocalTimeOfDay);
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

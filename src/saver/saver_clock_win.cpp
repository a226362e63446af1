// One clock of the saver: its set-up at a start and at a new scale.
#include "saver/saver_clock_win.h"

#include "saver/saver_options.h"

namespace velmora::saver {

SaverClock::SaverClock(HWND parent, const std::wstring& module_folder,
                       present::DeliveryOptions delivery)
    : display_(parent, module_folder, delivery) {
  display_.Window().HidePointer = true;
}

void SaverClock::Start(const ClockStart& start) {
  display_.SetFullScreen(start.settings.FullScreen);
  // Taken within 10 to 100 there, whatever the file holds.
  display_.SetBrightness(start.settings.BrightnessPercent);
  if (start.background) display_.SetUpBackground(*start.background);
  motion_ =
      StartingMotion(start.settings, start.seed, display_.Width(), display_.Height(), start.scale);
  display_.SetScale(start.scale);
}

void SaverClock::FollowScaleChange(const settings::SaverSettings& settings,
                                   const clock::DisplayScale& scale) {
  if (scale == Scale()) return;
  // Frames come from the timer, never inside this: the next one makes the pictures at the new
  // multiple before it draws at the new lengths.
  display_.SetScale(scale);
  ApplyAmplitude(settings, motion_.model, scale);
  motion_.model.ResetClockModel(display_.Width(), display_.Height());
  motion_.background_offset = {};
  // Its path starts again from the middle too, on the same course.
  motion_.wander = {.seed = motion_.wander.seed};
}

}  // namespace velmora::saver

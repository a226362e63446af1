// SaverForm: making its clocks' displays, closing them, and making them again after a failure.
#include "saver/saver_form_win.h"

#include "winui/application.h"

namespace velmora::saver {

void SaverForm::MakeDisplay() {
  ChooseDevices();
  try {
    for (SaverClock* clock : Clocks()) clock->Display().Open();
  } catch (const std::exception& error) {
    DisplayFailed(error);
    return;
  }
  // The clock's pictures are made at the first frame's start.
  State.frame_rate.Start(GetTickCount());
  for (SaverClock* clock : Clocks()) clock->FrameRate().Start(GetTickCount());
  // Made while paused, the display waits for the pause to end before it draws.
  Follow(RunEvent::Opened);
}

void SaverForm::CloseDisplays() {
  Follow(RunEvent::DisplaysClosed);
  for (SaverClock* clock : Clocks()) clock->Display().Close();
}

void SaverForm::DisplayFailed(const std::exception& error) {
  if (Recovery.Failed()) {
    // Out of full screen first: over the flip chain the box could sit on the buffer not shown,
    // in a mode not the desktop's, while it disables the window whose input closes the saver.
    // The retry makes the displays again after it, as it would have closed them anyway; until
    // the box is answered, nothing is made again.
    LetDisplaysGo();
    winui::Application::Instance().ShowException(error);
  }
  DisplayRetryTimer.SetInterval(Recovery.RetryDelayMs());
  Follow(RunEvent::Failed);
}

void SaverForm::DisplayRetryTimerTimer() {
  // Only in front: the display cannot be had meanwhile, and that is not its failure.
  if (!winui::Application::Instance().Active()) return;
  Follow(RunEvent::RetryFired);
  if (run_state_ != RunState::Opening) return;
  LetDisplaysGo();
  MakeDisplay();
}

void SaverForm::LetDisplaysGo() {
  try {
    CloseDisplays();
  } catch (const std::exception&) {
    // What the old displays could not let go of goes with it.
  }
}

}  // namespace velmora::saver

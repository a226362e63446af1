// SaverForm: the full-screen saver window. Borderless, maximised and on top of the primary, it
// hosts the primary's clock (a display and its own motion), the frame timer and the target timer,
// keeps the saver's state, and closes on input. Everything on a display (pictures, tiled
// background), and the delivery of its frames, belongs to its ClockDisplay; the form opens, closes
// and draws them. The other monitors, if any, get a clock each in a window of its own, or black
// covers (one setting chooses); their input counts as the form's own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monitors/monitor_covers_win.h"
#include "monitors/monitor_list_win.h"
#include "pause/pause_notifications_win.h"
#include "pause/pause_reasons.h"
#include "pause/pause_system_win.h"
#include "present/delivery_options.h"
#include "saver/clock_display_win.h"
#include "saver/display_recovery.h"
#include "saver/monitor_clock_win.h"
#include "saver/saver_state.h"
#include "winui/form.h"
#include "winui/idle_timer.h"
#include "winui/timer.h"

namespace velmora::saver {

// One clock of the saver: its display, and its own motion on it (with the scale it is drawn at).
struct SaverClock {
  std::unique_ptr<ClockDisplay> Display;
  clock::ClockState State;
};

class SaverForm : public winui::Form {
 public:
  // `pause_system` tells whether anyone can see the saver: the running system's, or a test's.
  explicit SaverForm(pause::PauseSystem& pause_system = pause::SystemPause());
  // For measured runs: the displays deliver their frames as `delivery` says, and read the clock's
  // pictures from the "pict" folder of `module_folder` (ending with its separator).
  SaverForm(present::DeliveryOptions delivery, std::wstring module_folder,
            pause::PauseSystem& pause_system = pause::SystemPause());
  ~SaverForm() override;
  void Show() override;

  // Components, in the order the form makes them.
  // The primary's clock, in the form's own window.
  std::vector<SaverClock> Clocks;
  winui::IdleTimer FrameTimer;
  winui::Timer TargetTimer;
  monitors::SystemMonitorList SystemMonitors;
  // The monitors the clocks and covers are laid over: the system's, or a test's given before the
  // form is shown.
  const monitors::MonitorList* Monitors = &SystemMonitors;
  std::unique_ptr<monitors::MonitorCovers> Covers;
  // The other monitors' clocks, with a clock on every monitor.
  std::unique_ptr<monitors::MonitorWindows<MonitorClock>> MonitorClocks;

  SaverState State;
  // Making the display again after it failed, and showing a failure that persists, once.
  DisplayRecovery Recovery;
  winui::Timer DisplayRetryTimer;
  // Why nobody can see the saver now, if anybody can't: while any reason holds, no timer runs
  // and the loop sleeps until a message comes.
  pause::PauseReasons Pause;
  std::unique_ptr<pause::PauseNotifications> PauseWatch;

  // Draws `clock` at `scale` from its next frame on: its monitor's (scale 1 in full screen). Its
  // display makes its pictures and font at that scale, and its motion takes its lengths and its
  // target's amplitude from it. FormCreate sets the form's own clock to the primary monitor's.
  void SetClockScale(ClockDisplay& display, clock::ClockState& clock,
                     const clock::DisplayScale& scale);

  // Event handlers.
  void FormCreate() override;
  void FormKeyPress(char32_t key);
  void FormMouseDown(int x, int y);
  void FormMouseMove(int x, int y);
  // A mouse move on any of the saver's windows: the form, a cover or a monitor's clock.
  void PointerMove(velmora::Point client_origin, velmora::Point client);
  void FrameTimerTimer(int LagCount);
  void TargetTimerTimer();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Lays the clocks and covers over the monitors as the list gives them now; true when the desk
  // has or had more than the primary.
  bool FitMonitors();
  // Sets up a monitor's clock just made or moved, as the primary's is, with its own motion reset
  // to its size and a seed of its own; its display is left closed.
  void StartMonitorClock(MonitorClock& clock);
  // The system's word that `clock`'s monitor is now at `scale`: from the next frame on the clock
  // is drawn at it, its pictures made again at its multiple and its motion started again from the
  // middle, as at a start. Nothing when the scale is the clock's already, and nothing in full
  // screen, whose display mode is drawn at scale 1 whatever the monitor.
  void FollowScaleChange(ClockDisplay& display, clock::ClockState& clock,
                         const clock::DisplayScale& scale);
  // Visits every clock, the primary's first, as (display, state).
  template <class Visit>
  void ForEachClock(Visit visit);
  // Opens every display, then starts the frames unless paused; a failure goes to DisplayFailed.
  void MakeDisplay();
  void CloseDisplays();
  // Closes the failed displays, whatever they could not let go of: a full-screen one gives the
  // desktop its buffer and mode back.
  void LetDisplaysGo();
  void DisplayFailed(const std::exception& error);
  void DisplayRetryTimerTimer();
  void FollowPause(bool was_paused);
  const std::wstring module_folder_;
  const present::DeliveryOptions delivery_;
  // The background's picture, for clocks made later.
  std::optional<bitmap::Image> background_;
  // Monitors' clocks started so far: each gets a seed of its own from it.
  uint32_t clocks_started_ = 0;
  bool shown_ = false;
  // The display is to be made again once the retry timer fires; the timer waits out a pause.
  bool display_retry_due_ = false;
};

}  // namespace velmora::saver

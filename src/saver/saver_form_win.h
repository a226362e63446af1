// SaverForm: the full-screen saver window. Borderless, maximised and on top of the primary, it
// holds the primary's clock, the frame timer and the target timer, keeps the saver's state, and
// closes on input. The other monitors, if any, get a clock each in a window of its own, or black
// covers (one setting chooses); their input counts as the form's own. One run state says whether
// the clocks' displays are being made, running, paused or waiting to be made again, and the
// timers follow it. Its jobs lie in files of their own: saver_displays_win.cpp,
// saver_frames_win.cpp, saver_monitors_win.cpp and saver_messages_win.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bitmap/image.h"
#include "dxdraw/device_list_win.h"
#include "monitors/monitor_covers_win.h"
#include "monitors/monitor_list_win.h"
#include "monitors/monitor_windows_win.h"
#include "pause/pause_notifications_win.h"
#include "pause/pause_reasons.h"
#include "pause/pause_system_win.h"
#include "present/delivery_options.h"
#include "present/loop_timer_win.h"
#include "present/refresh_timer_win.h"
#include "saver/display_recovery.h"
#include "saver/monitor_clock_win.h"
#include "saver/run_state.h"
#include "saver/saver_clock_win.h"
#include "saver/saver_state.h"
#include "winui/form.h"
#include "winui/timer.h"

namespace velmora::saver {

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
  std::unique_ptr<SaverClock> PrimaryClock;
  present::RefreshTimer FrameTimer;
  // The target's jumps, served by the frames' own wait: no timer message wakes the loop for them.
  present::LoopTimer TargetTimer;
  monitors::SystemMonitorList SystemMonitors;
  // The monitors the clocks and covers are laid over: the system's, or a test's given before the
  // form is shown.
  const monitors::MonitorList* Monitors = &SystemMonitors;
  std::unique_ptr<monitors::MonitorCovers> Covers;
  // The other monitors' clocks, with a clock on every monitor.
  std::unique_ptr<monitors::MonitorWindows<MonitorClock>> MonitorClocks;
  dxdraw::SystemDeviceList SystemDevices;
  // The DirectDraw devices the clocks' displays are made on, each on its monitor's own: the
  // system's, or a test's given before the form is shown.
  const dxdraw::DeviceList* Devices = &SystemDevices;

  SaverState State;
  // Making the displays again after they failed, and showing a failure that persists, once.
  DisplayRecovery Recovery;
  winui::Timer DisplayRetryTimer;
  // Why nobody can see the saver now, if anybody can't: while any reason holds, no timer runs
  // and the loop sleeps until a message comes.
  pause::PauseReasons Pause;
  std::unique_ptr<pause::PauseNotifications> PauseWatch;

  RunState Run() const { return run_state_; }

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
  static constexpr UINT kFitDisplayMessage = WM_APP + 1;
  static constexpr UINT kFitMonitorsMessage = WM_APP + 2;
  // The saver's own word that a pause has ended: posted, it wakes the loop's wait, which a sent
  // notification may not end, and the next frame follows at once.
  static constexpr UINT kPauseEndedMessage = WM_APP + 3;

  // The run state after `event`; the timers start and stop here only.
  void Follow(RunEvent event);
  // The timers of the run state now.
  void SetTimers();
  void FollowPause(bool was_paused);
  // A clock in `parent`'s client area, its display's mouse input the form's: the primary's and
  // every monitor's alike.
  std::unique_ptr<SaverClock> MakeClock(HWND parent);
  // Every clock, the primary's first.
  std::vector<SaverClock*> Clocks() const;

  // Lays the clocks and covers over the monitors as the list gives them now; true when the desk
  // has or had more than the primary.
  bool FitMonitors();
  // Sets up a monitor's clock just made or moved, as the primary's is, with a seed of its own and
  // its monitor's scale; its display is left closed.
  void StartMonitorClock(MonitorClock& clock);
  // The system's word that `clock`'s monitor is now at `scale`; nothing in full screen, whose
  // display mode is drawn at scale 1 whatever the monitor.
  void FollowScaleChange(SaverClock& clock, const clock::DisplayScale& scale);

  // Gives each clock's display the device of the monitor it covers, as the monitor list and the
  // list of devices are now; the default device where they name none.
  void ChooseDevices();
  // Opens every display, each on its monitor's device, then starts the frames unless paused; a
  // failure goes to DisplayFailed.
  void MakeDisplay();
  void CloseDisplays();
  // Closes the failed displays, whatever they could not let go of: a full-screen one gives the
  // desktop its buffer and mode back.
  void LetDisplaysGo();
  void DisplayFailed(const std::exception& error);
  void DisplayRetryTimerTimer();

  const std::wstring module_folder_;
  const present::DeliveryOptions delivery_;
  // The background's picture, for clocks made later.
  std::optional<bitmap::Image> background_;
  // Monitors' clocks started so far: each gets a seed of its own from it.
  uint32_t clocks_started_ = 0;
  RunState run_state_ = RunState::Opening;
};

}  // namespace velmora::saver

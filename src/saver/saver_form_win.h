// SaverForm: the full-screen saver window. Borderless, maximised and on top, it hosts the clock's
// displays (one today), the frame timer and the target timer, keeps the saver's state, and
// closes on input. Everything on a display (pictures, tiled background), and the delivery of its
// frames, belongs to its ClockDisplay; the form opens, closes and draws them. The other monitors,
// if any, get black covers whose input counts as the form's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "present/delivery_options.h"
#include "saver/clock_display_win.h"
#include "saver/display_recovery.h"
#include "saver/monitor_covers_win.h"
#include "saver/monitor_list_win.h"
#include "saver/pause_notifications_win.h"
#include "saver/pause_reasons.h"
#include "saver/pause_system_win.h"
#include "saver/saver_state.h"
#include "winui/form.h"
#include "winui/idle_timer.h"
#include "winui/timer.h"

class SaverForm : public winui::Form {
 public:
  // `pause_system` tells whether anyone can see the saver: the running system's, or a test's.
  explicit SaverForm(velmora::PauseSystem& pause_system = velmora::SystemPause());
  // For measured runs: the displays deliver their frames as `delivery` says, and read the clock's
  // pictures from the "pict" folder of `module_folder` (ending with its separator).
  SaverForm(present::DeliveryOptions delivery, std::wstring module_folder,
            velmora::PauseSystem& pause_system = velmora::SystemPause());
  ~SaverForm() override;
  void Show() override;

  // Components, in the order the form makes them.
  std::vector<std::unique_ptr<velmora::ClockDisplay>> ClockDisplays;
  winui::IdleTimer FrameTimer;
  winui::Timer TargetTimer;
  velmora::SystemMonitorList Monitors;
  std::unique_ptr<velmora::MonitorCovers> Covers;

  velmora::SaverState State;
  // Making the display again after it failed, and showing a failure that persists, once.
  velmora::DisplayRecovery Recovery;
  winui::Timer DisplayRetryTimer;
  // Why nobody can see the saver now, if anybody can't: while any reason holds, no timer runs
  // and the loop sleeps until a message comes.
  velmora::PauseReasons Pause;
  std::unique_ptr<velmora::PauseNotifications> PauseWatch;

  // Event handlers.
  void FormCreate() override;
  void FormKeyPress(char32_t key);
  void FormMouseDown(int x, int y);
  void FormMouseMove(int x, int y);
  // A mouse move on any of the saver's windows, the form or a cover.
  void PointerMove(velmora::Point client_origin, velmora::Point client);
  void FrameTimerTimer(int LagCount);
  void TargetTimerTimer();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void FitCovers();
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
  bool shown_ = false;
  // The display is to be made again once the retry timer fires; the timer waits out a pause.
  bool display_retry_due_ = false;
};

// SaverForm: its making, its settings, its first show, its clocks and its run state.
#include "saver/saver_form_win.h"

#include "bitmap/picture_file_win.h"
#include "monitors/monitor_scale_win.h"
#include "saver/saver_options.h"
#include "settings/settings.h"
#include "settings/settings_place.h"

namespace velmora::saver {

SaverForm::SaverForm(pause::PauseSystem& pause_system)
    : SaverForm({}, settings::ReadingFolder(settings::CurrentSettingsPlace()), pause_system) {}

SaverForm::SaverForm(present::DeliveryOptions delivery, std::wstring module_folder,
                     pause::PauseSystem& pause_system)
    : module_folder_(std::move(module_folder)), delivery_(delivery) {
  winui::FormStyle style;
  style.style = WS_POPUP | WS_CLIPCHILDREN;
  style.maximized = true;
  style.ex_style = WS_EX_TOPMOST | WS_EX_APPWINDOW;
  style.client_width = 640;
  style.client_height = 475;
  style.caption = "Velmora";
  style.hide_pointer = true;
  CreateFormWindow(style);

  PrimaryClock = MakeClock(Handle());
  FrameTimer.ActiveOnly = true;
  FrameTimer.OnTimer = [this](int lag) { FrameTimerTimer(lag); };
  TargetTimer.OnTimer = [this] { TargetTimerTimer(); };
  TargetTimer.SetInterval(static_cast<uint32_t>(settings::DefaultSettings().DelayMs));
  monitors::CoverInputHandlers cover_input;
  cover_input.OnKeyPress = [this](char32_t key) { FormKeyPress(key); };
  cover_input.OnMouseDown = [this] { FormMouseDown(0, 0); };
  cover_input.OnMouseMove = [this](velmora::Point origin, velmora::Point client) {
    PointerMove(origin, client);
  };
  MonitorClocks = std::make_unique<monitors::MonitorWindows<MonitorClock>>(
      [this, cover_input](const velmora::Rect& area) {
        auto made = std::make_unique<MonitorClock>(
            area, cover_input, [this](HWND parent) { return MakeClock(parent); });
        made->OnScaleChanged = [this, window = made.get()](const clock::DisplayScale& scale) {
          FollowScaleChange(window->Clock(), scale);
        };
        return made;
      });
  Covers = std::make_unique<monitors::MonitorCovers>(SystemMonitors, std::move(cover_input));
  DisplayRetryTimer.OnTimer = [this] { DisplayRetryTimerTimer(); };
  SetTimers();
  // Last: its first notifications may come as soon as it is registered. The session may start
  // locked or disconnected.
  PauseWatch = std::make_unique<pause::PauseNotifications>(Handle(), pause_system, Pause);
  FollowPause(false);
}

SaverForm::~SaverForm() {
  PauseWatch.reset();
  Follow(RunEvent::WindowGone);
  // The displays close as they go, while the form's window is still there.
}

std::unique_ptr<SaverClock> SaverForm::MakeClock(HWND parent) {
  auto made = std::make_unique<SaverClock>(parent, module_folder_, delivery_);
  // The display's window covers its parent: its mouse input is the form's.
  winui::DisplayWindow& window = made->Display().Window();
  window.OnMouseDown = [this](int x, int y) { FormMouseDown(x, y); };
  window.OnMouseMove = [this, parent](int x, int y) {
    POINT origin = {0, 0};
    ClientToScreen(parent, &origin);
    PointerMove({origin.x, origin.y}, {x, y});
  };
  return made;
}

std::vector<SaverClock*> SaverForm::Clocks() const {
  std::vector<SaverClock*> clocks = {PrimaryClock.get()};
  for (const auto& window : MonitorClocks->All()) clocks.push_back(&window->Clock());
  return clocks;
}

void SaverForm::FormCreate() {
  State.mouse.FirstMouseMove = true;
  ApplySaverSettings(settings::LoadSettings(), State);
  TargetTimer.SetInterval(TargetTimerInterval(State.settings.DelayMs));
  if (State.settings.Background) {
    try {
      background_ = bitmap::ReadPictureFile(module_folder_ + L"pict\\bg.bmp");
    } catch (const std::exception&) {
      State.settings.Background = false;
    }
  }
  // Not opened yet: the display still reports its window's design size. The full-screen display
  // mode (800 x 600) is drawn as it always was, whatever the monitor.
  PrimaryClock->Start(
      {.settings = State.settings,
       .background = background_ ? &*background_ : nullptr,
       .seed = 0,
       .scale = State.settings.FullScreen ? clock::kUnscaled : monitors::PrimaryMonitorScale()});
}

void SaverForm::Show() {
  Form::Show();
  // The displays are made at the first show only.
  if (run_state_ != RunState::Opening && run_state_ != RunState::OpeningPaused) return;
  FitMonitors();
  // Maximised just now: the displays' windows fill the form before the displays are made.
  PrimaryClock->Display().Window().FitParent();
  MakeDisplay();
}

void SaverForm::Follow(RunEvent event) {
  run_state_ = NextRunState(run_state_, event);
  SetTimers();
}

void SaverForm::SetTimers() {
  const RunTimers timers = TimersOf(run_state_);
  // Only a change: setting a timer again restarts its count.
  FrameTimer.SetEnabled(timers.frames);
  if (TargetTimer.Enabled() != timers.target) TargetTimer.SetEnabled(timers.target);
  if (DisplayRetryTimer.Enabled() != timers.retry) DisplayRetryTimer.SetEnabled(timers.retry);
}

void SaverForm::FollowPause(bool was_paused) {
  const bool paused = Pause.Paused();
  if (paused == was_paused) return;
  // The target timer stops too: the motion model then takes up exactly where it stood, and
  // nothing wakes the process meanwhile. So does a retry of the display: making it may set a
  // display mode, which can wake a monitor that is off.
  const RunState before = run_state_;
  Follow(paused ? RunEvent::PauseStarted : RunEvent::PauseEnded);
  // Frames start with the display, or after its failure with the next display made.
  if (before != RunState::Paused || run_state_ != RunState::Running) return;
  // The pause is no frame rate; and whatever the screen shows now, the next present copies the
  // whole frame.
  State.frame_rate.Restart(GetTickCount());
  for (SaverClock* clock : Clocks()) clock->FrameRate().Restart(GetTickCount());
  for (SaverClock* clock : Clocks()) clock->Display().Resume();
  // The notification may have been sent to the window inside the loop's wait, which then goes on
  // waiting for a posted message: this one, as no timer of the frames' or the target's posts any.
  PostMessageW(Handle(), kPauseEndedMessage, 0, 0);
}

}  // namespace velmora::saver

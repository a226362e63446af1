// SaverForm: settings, display set-up, frames and input of the full-screen saver.
#include "saver/saver_form_win.h"

#include <optional>

#include "base/time_of_day.h"
#include "bitmap/picture_file_win.h"
#include "clock/frame_composer.h"
#include "monitors/clock_layout.h"
#include "monitors/monitor_scale_win.h"
#include "saver/saver_input.h"
#include "saver/saver_options.h"
#include "saver/unavailable_features.h"
#include "settings/settings.h"
#include "settings/settings_place.h"
#include "winui/application.h"
#include "winui/window_class.h"

namespace velmora::saver {

namespace {

constexpr UINT kFitDisplayMessage = WM_APP + 1;
constexpr UINT kFitMonitorsMessage = WM_APP + 2;
// The saver's own word that a pause has ended: posted, it wakes the loop's wait, which a sent
// notification may not end, and the next frame follows at once.
constexpr UINT kPauseEndedMessage = WM_APP + 3;
// Spreads the monitors' clocks' seeds apart from the primary's (0) and from each other's.
constexpr uint32_t kSeedStep = 2654435761u;

}  // namespace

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

  auto& display = Clocks.emplace_back().Display =
      std::make_unique<ClockDisplay>(Handle(), module_folder_, delivery);
  // The display's window covers the form: its mouse input is the form's.
  display->Window().OnMouseDown = [this](int x, int y) { FormMouseDown(x, y); };
  display->Window().OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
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
        auto clock = std::make_unique<MonitorClock>(area, cover_input, module_folder_, delivery_);
        clock->OnScaleChanged = [this, made = clock.get()](const clock::DisplayScale& scale) {
          FollowScaleChange(made->Display(), made->State, scale);
        };
        return clock;
      });
  Covers = std::make_unique<monitors::MonitorCovers>(SystemMonitors, std::move(cover_input));
  DisplayRetryTimer.SetEnabled(false);
  DisplayRetryTimer.OnTimer = [this] { DisplayRetryTimerTimer(); };
  // Last: its first notifications may come as soon as it is registered. The session may start
  // locked or disconnected.
  PauseWatch = std::make_unique<pause::PauseNotifications>(Handle(), pause_system, Pause);
  FollowPause(false);
}

SaverForm::~SaverForm() {
  PauseWatch.reset();
  FrameTimer.SetEnabled(false);
  TargetTimer.SetEnabled(false);
  DisplayRetryTimer.SetEnabled(false);
  // The displays close as they go, while the form's window is still there.
}

void SaverForm::FormCreate() {
  State.Mouse.FirstMouseMove = true;
  ApplySaverSettings(settings::LoadSettings(), State);
  TargetTimer.SetInterval(TargetTimerInterval(State.Settings.DelayMs));
  if (State.Settings.Background) {
    try {
      background_ = bitmap::ReadPictureFile(module_folder_ + L"pict\\bg.bmp");
    } catch (const std::exception&) {
      State.Settings.Background = false;
    }
  }
  for (SaverClock& clock : Clocks) {
    ClockDisplay& display = *clock.Display;
    display.Window().HidePointer = true;
    display.SetFullScreen(State.Settings.FullScreen);
    if (background_) display.SetUpBackground(*background_);
    clock::ClockModel& model = clock.State.Model;
    model.Smoothing = 0.97;
    ApplyMotionSettings(State.Settings, model);
    // Not opened yet: the display still reports its window's design size.
    model.ResetClockModel(display.Width(), display.Height());
  }
  // The full-screen display mode (800 x 600) is drawn as it always was, whatever the monitor.
  SetClockScale(*Clocks.front().Display, Clocks.front().State,
                State.Settings.FullScreen ? clock::kUnscaled : monitors::PrimaryMonitorScale());
}

void SaverForm::SetClockScale(ClockDisplay& display, clock::ClockState& clock,
                              const clock::DisplayScale& scale) {
  display.SetScale(scale);
  clock.Scale = scale;
  clock.Model.Amplitude = clock::ScaledAmplitude(State.Settings.AmplitudePixels, scale);
}

void SaverForm::FollowScaleChange(ClockDisplay& display, clock::ClockState& clock,
                                  const clock::DisplayScale& scale) {
  if (State.Settings.FullScreen || scale == clock.Scale) return;
  // Frames come from the timer, never inside this: the next one makes the pictures at the new
  // multiple before it draws at the new lengths.
  SetClockScale(display, clock, scale);
  clock.Model.ResetClockModel(display.Width(), display.Height());
  clock.BackgroundOffset = {};
}

void SaverForm::Show() {
  Form::Show();
  if (shown_) return;
  shown_ = true;
  FitMonitors();
  // Maximised just now: the displays' windows fill the form before the displays are made.
  for (SaverClock& clock : Clocks) clock.Display->Window().FitParent();
  MakeDisplay();
}

void SaverForm::MakeDisplay() {
  try {
    ForEachClock([](ClockDisplay& display, clock::ClockState&) { display.Open(); });
  } catch (const std::exception& error) {
    DisplayFailed(error);
    return;
  }
  // The clock's pictures are made at the first frame's start.
  State.FrameRate.Start(GetTickCount());
  // Made while paused, the display waits for the pause to end before it draws.
  if (!Pause.Paused()) FrameTimer.SetEnabled(true);
}

void SaverForm::CloseDisplays() {
  FrameTimer.SetEnabled(false);
  ForEachClock([](ClockDisplay& display, clock::ClockState&) { display.Close(); });
}

void SaverForm::DisplayFailed(const std::exception& error) {
  FrameTimer.SetEnabled(false);
  if (Recovery.Failed()) {
    // Out of full screen first: over the flip chain the box could sit on the buffer not shown,
    // in a mode not the desktop's, while it disables the window whose input closes the saver.
    // The retry makes the displays again after it, as it would have closed them anyway.
    LetDisplaysGo();
    winui::Application::Instance().ShowException(error);
  }
  display_retry_due_ = true;
  DisplayRetryTimer.SetInterval(Recovery.RetryDelayMs());
  DisplayRetryTimer.SetEnabled(!Pause.Paused());
}

void SaverForm::DisplayRetryTimerTimer() {
  // Only in front: the display cannot be had meanwhile, and that is not its failure.
  if (!winui::Application::Instance().Active()) return;
  DisplayRetryTimer.SetEnabled(false);
  display_retry_due_ = false;
  LetDisplaysGo();
  MakeDisplay();
}

void SaverForm::LetDisplaysGo() {
  try {
    CloseDisplays();
  } catch (const std::exception&) {
    // What the old displays could not let go of goes with them.
  }
}

void SaverForm::FrameTimerTimer(int /*LagCount*/) {
  State.FrameRate.Tick(GetTickCount());
  try {
    bool presented = false;
    std::exception_ptr numerals_failure;
    ForEachClock([&](ClockDisplay& display, clock::ClockState& clock) {
      // Surfaces lost meanwhile are restored here, and the pictures made again in them; what
      // cannot be had turns its feature off.
      const FrameReadiness ready = display.NewFrame();
      if (!ready.draw) return;
      TurnOff(ready.off, State.Settings);
      const clock::FrameResult frame =
          clock::ComposeFrame(display, clock, FrameFeaturesOf(State), velmora::LocalTimeOfDay);
      presented = true;
      if (frame.numerals_failure) numerals_failure = frame.numerals_failure;
    });
    // Numerals that keep failing are the display failing, and get its quiet retries and box. The
    // clocks of one tick are one frame of the saver's: one clock failing every tick is failing.
    if (presented && Recovery.Presented(numerals_failure != nullptr))
      std::rethrow_exception(numerals_failure);
  } catch (const std::exception& error) {
    DisplayFailed(error);
  }
}

void SaverForm::TargetTimerTimer() {
  ForEachClock([](ClockDisplay& display, clock::ClockState& clock) {
    clock.Model.JumpTarget(display.Width(), display.Height());
  });
}

void SaverForm::FollowPause(bool was_paused) {
  const bool paused = Pause.Paused();
  if (paused == was_paused) return;
  // The target timer stops too: the motion model then takes up exactly where it stood, and
  // nothing wakes the process meanwhile. So does a retry of the display: making it may set a
  // display mode, which can wake a monitor that is off.
  TargetTimer.SetEnabled(!paused);
  DisplayRetryTimer.SetEnabled(!paused && display_retry_due_);
  if (paused) {
    FrameTimer.SetEnabled(false);
    return;
  }
  // Frames start with the display, or after its failure with the next display made.
  if (!Clocks.front().Display->IsOpen() || display_retry_due_) return;
  // The pause is no frame rate; and whatever the screen shows now, the next present copies the
  // whole frame.
  State.FrameRate.Restart(GetTickCount());
  ForEachClock([](ClockDisplay& display, clock::ClockState&) { display.Resume(); });
  FrameTimer.SetEnabled(true);
  // The notification may have been sent to the window inside the loop's wait, which then goes on
  // waiting for a posted message: this one, rather than the target timer's.
  PostMessageW(Handle(), kPauseEndedMessage, 0, 0);
}

void SaverForm::FormKeyPress(char32_t key) {
  switch (ActionForCharacter(key)) {
    case SaverInputAction::ToggleFps:
      State.Settings.ShowFps = !State.Settings.ShowFps;
      break;
    case SaverInputAction::Close:
      Close();
      break;
    case SaverInputAction::None:
      break;
  }
}

void SaverForm::FormMouseDown(int, int) {
  Close();
}

void SaverForm::FormMouseMove(int x, int y) {
  POINT origin = {0, 0};
  ClientToScreen(Handle(), &origin);
  PointerMove({origin.x, origin.y}, {x, y});
}

void SaverForm::PointerMove(velmora::Point client_origin, velmora::Point client) {
  if (ActionForMouseMove(State.Mouse, client_origin, client) == SaverInputAction::Close) Close();
}

template <class Visit>
void SaverForm::ForEachClock(Visit visit) {
  for (SaverClock& clock : Clocks) visit(*clock.Display, clock.State);
  for (const auto& clock : MonitorClocks->All()) visit(clock->Display(), clock->State);
}

bool SaverForm::FitMonitors() {
  const bool had_others = !MonitorClocks->Empty() || !Covers->Windows().empty();
  // A list the system cannot give leaves everything as it is.
  const std::optional<std::vector<monitors::MonitorArea>> monitors = Monitors->Monitors();
  if (!monitors) return had_others;
  // Full screen, the primary's display mode changes and the other monitors stay black.
  const bool clock_on_every_monitor = State.Settings.AllMonitors && !State.Settings.FullScreen;
  const monitors::SaverLayout layout = monitors::LayOutSaver(*monitors, clock_on_every_monitor);
  const std::vector<velmora::Rect> others(
      layout.clocks.empty() ? layout.clocks.end() : layout.clocks.begin() + 1, layout.clocks.end());
  const bool has_covers = Covers->Update(Handle(), layout.covers);
  if (MonitorClocks->Keeps(others)) return had_others || has_covers || !MonitorClocks->Empty();
  // Every display closes while the clocks' windows change, and opens again afterwards: under
  // Wine, moving or removing a window over the primary's while its display presents can hang.
  // With a retry due, the displays that did open before the failure close too, and the retry
  // makes them all.
  const bool open = Clocks.front().Display->IsOpen() && !display_retry_due_;
  LetDisplaysGo();
  for (MonitorClock* clock : MonitorClocks->Update(Handle(), others)) StartMonitorClock(*clock);
  if (open) MakeDisplay();
  return had_others || has_covers || !MonitorClocks->Empty();
}

void SaverForm::StartMonitorClock(MonitorClock& clock) {
  ClockDisplay& display = clock.Display();
  display.SetFullScreen(false);
  if (background_) display.SetUpBackground(*background_);
  clock::ClockModel& model = clock.State.Model;
  model = {};
  model.Smoothing = 0.97;
  ApplyMotionSettings(State.Settings, model);
  model.RandomSeed = kSeedStep * ++clocks_started_;
  model.ResetClockModel(display.Width(), display.Height());
  clock.State.BackgroundOffset = {};
  // Each monitor at its own scale, where the system tells it.
  SetClockScale(display, clock.State, monitors::AreaMonitorScale(clock.Area()));
}

LRESULT SaverForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const bool was_paused = Pause.Paused();
  if (pause::PauseNotifications::Read(message, wparam, lparam, Pause)) {
    FollowPause(was_paused);
    return message == WM_POWERBROADCAST ? TRUE : 0;
  }
  if (winui::IsMouseButtonDown(message)) {
    FormMouseDown(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
    return 0;
  }
  switch (message) {
    case WM_CHAR:
      FormKeyPress(static_cast<char32_t>(wparam));
      return 0;
    case WM_MOUSEMOVE:
      FormMouseMove(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_DPICHANGED:
      // The primary's scale changed; the window stays over it (see DpiChangeScale).
      if (const std::optional<clock::DisplayScale> scale = monitors::DpiChangeScale(wparam))
        FollowScaleChange(*Clocks.front().Display, Clocks.front().State, *scale);
      return 0;
    case WM_SIZE:
      // Later, not inside the resize: DirectDraw resizes the window while it changes the
      // display mode, and moving the child window from in there hangs Wine's DirectDraw.
      PostMessageW(Handle(), kFitDisplayMessage, 0, 0);
      return 0;
    case kFitDisplayMessage:
      for (SaverClock& clock : Clocks) clock.Display->Window().FitParent();
      return 0;
    case WM_DISPLAYCHANGE:
      // Monitors came, went or moved, or the full-screen display mode was set: the clocks and
      // covers follow later, as the display's own set-up may be what sent this.
      PostMessageW(Handle(), kFitMonitorsMessage, 0, 0);
      break;
    case kFitMonitorsMessage:
      // With other monitors, the change may have moved the pointer with them; with the
      // primary alone, nothing changes.
      if (FitMonitors()) {
        POINT pointer;
        if (GetCursorPos(&pointer)) State.Mouse.PointerPlaced(pointer.x, pointer.y);
      }
      return 0;
    case kPauseEndedMessage:
      // Its work is done once the loop has woken: the frame timer runs in the idle processing.
      return 0;
    case WM_DESTROY:
      // The displays close while the window is still there, and before the monitors' clocks'
      // windows go (see FitMonitors); the covers go with it.
      PauseWatch.reset();
      CloseDisplays();
      if (Covers) Covers->Clear();
      if (MonitorClocks) MonitorClocks->Clear();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

}  // namespace velmora::saver

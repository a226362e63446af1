// SaverForm: settings, display set-up, frames and input of the full-screen saver.
#include "saver/saver_form_win.h"

#include <optional>

#include "base/module_path.h"
#include "base/time_of_day.h"
#include "bitmap/picture_file_win.h"
#include "saver/frame_composer.h"
#include "saver/saver_input.h"
#include "saver/saver_options.h"
#include "saver/unavailable_features.h"
#include "settings/settings.h"
#include "winui/application.h"
#include "winui/window_class.h"

namespace {

constexpr UINT kFitDisplayMessage = WM_APP + 1;
constexpr UINT kFitCoversMessage = WM_APP + 2;
// The saver's own word that a pause has ended: posted, it wakes the loop's wait, which a sent
// notification may not end, and the next frame follows at once.
constexpr UINT kPauseEndedMessage = WM_APP + 3;

}  // namespace

SaverForm::SaverForm(velmora::PauseSystem& pause_system)
    : SaverForm({}, velmora::ModuleFolder(), pause_system) {}

SaverForm::SaverForm(present::DeliveryOptions delivery, std::wstring module_folder,
                     velmora::PauseSystem& pause_system)
    : module_folder_(std::move(module_folder)) {
  winui::FormStyle style;
  style.style = WS_POPUP | WS_CLIPCHILDREN;
  style.maximized = true;
  style.ex_style = WS_EX_TOPMOST | WS_EX_APPWINDOW;
  style.client_width = 640;
  style.client_height = 475;
  style.caption = "Velmora";
  style.hide_pointer = true;
  CreateFormWindow(style);

  auto& display = ClockDisplays.emplace_back(
      std::make_unique<velmora::ClockDisplay>(Handle(), module_folder_, delivery));
  // The display's window covers the form: its mouse input is the form's.
  display->Window().OnMouseDown = [this](int x, int y) { FormMouseDown(x, y); };
  display->Window().OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
  FrameTimer.ActiveOnly = true;
  FrameTimer.OnTimer = [this](int lag) { FrameTimerTimer(lag); };
  TargetTimer.OnTimer = [this] { TargetTimerTimer(); };
  TargetTimer.SetInterval(static_cast<uint32_t>(velmora::DefaultSettings().DelayMs));
  velmora::CoverInputHandlers cover_input;
  cover_input.OnKeyPress = [this](char32_t key) { FormKeyPress(key); };
  cover_input.OnMouseDown = [this] { FormMouseDown(0, 0); };
  cover_input.OnMouseMove = [this](velmora::Point origin, velmora::Point client) {
    PointerMove(origin, client);
  };
  Covers = std::make_unique<velmora::MonitorCovers>(Monitors, std::move(cover_input));
  DisplayRetryTimer.SetEnabled(false);
  DisplayRetryTimer.OnTimer = [this] { DisplayRetryTimerTimer(); };
  // Last: its first notifications may come as soon as it is registered. The session may start
  // locked or disconnected.
  PauseWatch = std::make_unique<velmora::PauseNotifications>(Handle(), pause_system, Pause);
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
  State.Model.Smoothing = 0.97;
  velmora::ApplySaverSettings(velmora::LoadSettings(), State);
  TargetTimer.SetInterval(velmora::TargetTimerInterval(State.Settings.DelayMs));
  std::optional<velmora::Image> background;
  if (State.Settings.Background) {
    try {
      background = velmora::ReadPictureFile(module_folder_ + L"pict\\bg.bmp");
    } catch (const std::exception&) {
      State.Settings.Background = false;
    }
  }
  for (auto& display : ClockDisplays) {
    display->Window().HidePointer = true;
    display->SetFullScreen(State.Settings.FullScreen);
    if (background) display->SetUpBackground(*background);
  }
  // Not opened yet: the display still reports its window's design size.
  const velmora::ClockDisplay& first = *ClockDisplays.front();
  State.Model.ResetClockModel(first.Width(), first.Height());
}

void SaverForm::Show() {
  Form::Show();
  if (shown_) return;
  shown_ = true;
  Covers->Update(Handle());
  // Maximised just now: the displays' windows fill the form before the displays are made.
  for (auto& display : ClockDisplays) display->Window().FitParent();
  MakeDisplay();
}

void SaverForm::MakeDisplay() {
  try {
    for (auto& display : ClockDisplays) display->Open();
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
  for (auto& display : ClockDisplays) display->Close();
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
    // What the old display could not let go of goes with it.
  }
}

void SaverForm::FrameTimerTimer(int /*LagCount*/) {
  State.FrameRate.Tick(GetTickCount());
  try {
    for (auto& display : ClockDisplays) {
      // Surfaces lost meanwhile are restored here, and the pictures made again in them; what
      // cannot be had turns its feature off.
      const std::optional<velmora::UnavailableFeatures> ready = display->NewFrame();
      if (!ready) continue;
      velmora::TurnOff(*ready, State.Settings);
      const velmora::FrameResult frame =
          velmora::ComposeFrame(*display, State, velmora::LocalTimeOfDay);
      // Numerals that keep failing are the display failing, and get its quiet retries and box.
      if (Recovery.Presented(frame.numerals_failure != nullptr))
        std::rethrow_exception(frame.numerals_failure);
    }
  } catch (const std::exception& error) {
    DisplayFailed(error);
  }
}

void SaverForm::TargetTimerTimer() {
  const velmora::ClockDisplay& first = *ClockDisplays.front();
  State.Model.JumpTarget(first.Width(), first.Height());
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
  if (!ClockDisplays.front()->IsOpen() || display_retry_due_) return;
  // The pause is no frame rate; and whatever the screen shows now, the next present copies the
  // whole frame.
  State.FrameRate.Restart(GetTickCount());
  for (auto& display : ClockDisplays) display->Resume();
  FrameTimer.SetEnabled(true);
  // The notification may have been sent to the window inside the loop's wait, which then goes on
  // waiting for a posted message: this one, rather than the target timer's.
  PostMessageW(Handle(), kPauseEndedMessage, 0, 0);
}

void SaverForm::FormKeyPress(char32_t key) {
  switch (velmora::ActionForCharacter(key)) {
    case velmora::SaverInputAction::ToggleFps:
      State.Settings.ShowFps = !State.Settings.ShowFps;
      break;
    case velmora::SaverInputAction::Close:
      Close();
      break;
    case velmora::SaverInputAction::None:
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
  if (velmora::ActionForMouseMove(State.Mouse, client_origin, client) ==
      velmora::SaverInputAction::Close)
    Close();
}

void SaverForm::FitCovers() {
  // With covers, the change may have moved the pointer with the monitors; with the clock's
  // monitor alone, nothing changes.
  if (!Covers->Update(Handle())) return;
  POINT pointer;
  if (GetCursorPos(&pointer)) State.Mouse.PointerPlaced(pointer.x, pointer.y);
}

LRESULT SaverForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const bool was_paused = Pause.Paused();
  if (velmora::PauseNotifications::Read(message, wparam, lparam, Pause)) {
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
    case WM_SIZE:
      // Later, not inside the resize: DirectDraw resizes the window while it changes the
      // display mode, and moving the child window from in there hangs Wine's DirectDraw.
      PostMessageW(Handle(), kFitDisplayMessage, 0, 0);
      return 0;
    case kFitDisplayMessage:
      for (auto& display : ClockDisplays) display->Window().FitParent();
      return 0;
    case WM_DISPLAYCHANGE:
      // Monitors came, went or moved, or the full-screen display mode was set: the covers follow
      // later, as the display's own set-up may be what sent this.
      PostMessageW(Handle(), kFitCoversMessage, 0, 0);
      break;
    case kFitCoversMessage:
      FitCovers();
      return 0;
    case kPauseEndedMessage:
      // Its work is done once the loop has woken: the frame timer runs in the idle processing.
      return 0;
    case WM_DESTROY:
      // The covers go with the window, and the displays close while it is still there.
      PauseWatch.reset();
      if (Covers) Covers->Clear();
      CloseDisplays();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

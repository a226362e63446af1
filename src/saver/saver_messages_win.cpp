// SaverForm's messages: a person's input, the pause's notifications, its size, its monitors'
// changes and scale, and its end.
#include "saver/saver_form_win.h"

#include "monitors/monitor_scale_win.h"
#include "saver/saver_input.h"
#include "winui/window_class.h"

namespace velmora::saver {

void SaverForm::FormKeyPress(char32_t key) {
  switch (ActionForCharacter(key)) {
    case SaverInputAction::ToggleFps:
      State.settings.ShowFps = !State.settings.ShowFps;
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
  if (ActionForMouseMove(State.mouse, client_origin, client) == SaverInputAction::Close) Close();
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
        FollowScaleChange(*PrimaryClock, *scale);
      return 0;
    case WM_SIZE:
      // Later, not inside the resize: DirectDraw resizes the window while it changes the
      // display mode, and moving the child window from in there hangs Wine's DirectDraw.
      PostMessageW(Handle(), kFitDisplayMessage, 0, 0);
      return 0;
    case kFitDisplayMessage:
      PrimaryClock->Display().Window().FitParent();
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
        if (GetCursorPos(&pointer)) State.mouse.PointerPlaced(pointer.x, pointer.y);
      }
      return 0;
    case kPauseEndedMessage:
      // Its work is done once the loop has woken: the frame timer runs in the idle processing.
      return 0;
    case WM_DESTROY:
      // The displays close while the window is still there, and before the monitors' clocks'
      // windows go (see FitMonitors); the covers go with it.
      PauseWatch.reset();
      Follow(RunEvent::WindowGone);
      CloseDisplays();
      if (Covers) Covers->Clear();
      if (MonitorClocks) MonitorClocks->Clear();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

}  // namespace velmora::saver

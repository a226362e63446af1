// The measured run's reach into the saver (see the header for why in one place).
#include "saver_costs/saver_reach.h"

#include <windows.h>

#include "base/module_path.h"
#include "saver/saver_options.h"
#include "support/message_pump_win.h"
#include "winui/application.h"

namespace saver_costs {
namespace {

// Makes the display's objects now, as a frame's start would, turning off what cannot be had.
void StartFrame(velmora::saver::SaverForm& form) {
  // `ready.off` is acted on only when `ready.draw` says that a frame can be drawn; otherwise the
  // settings stay as they are.
  const velmora::saver::FrameReadiness ready = Display(form).NewFrame();
  if (ready.draw) velmora::saver::TurnOff(ready.off, form.State.settings);
}

// Shared by both ways of opening. The order matters: the form gets its final size and has its
// messages served before the display is fitted to it, and the display's mode is chosen before it
// opens.
velmora::saver::SaverForm* OpenSaver(bool full_screen,
                                     const velmora::present::DeliveryOptions& delivery,
                                     const std::wstring& module_folder) {
  auto& application = velmora::winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  // An empty `module_folder` stands for the program's own folder, so callers that don't care about
  // it can pass nothing.
  velmora::saver::SaverForm* form = application.CreateForm<velmora::saver::SaverForm>(
      delivery, module_folder.empty() ? velmora::ModuleFolder() : module_folder);
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  // The form takes the desktop's size in the windowed case too, so both cases start from the same
  // form size. SWP_NOZORDER makes the null window argument ignored.
  SetWindowPos(form->Handle(), nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
               GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
  // Full-screen frames flip only while the form is in front.
  if (full_screen) SetForegroundWindow(form->Handle());
  // Lets the form handle what showing and resizing it has queued before the display measures its
  // parent.
  test_support::PumpWaitingMessages();
  velmora::saver::ClockDisplay& display = Display(*form);
  display.Window().FitParent();
  display.SetFullScreen(full_screen);
  display.Open();
  // From here a frame runs only when the caller calls the form's handler; a timer left on could
  // add frames that the measuring loop doesn't count.
  form->FrameTimer.SetEnabled(false);
  form->State.frame_rate.Start(GetTickCount());
  // Done before returning, so the making of the display's objects isn't charged to the first frame
  // the caller times.
  StartFrame(*form);
  test_support::PumpWaitingMessages();
  return form;
}

}  // namespace

velmora::saver::SaverForm* OpenWindowedSaver(const velmora::present::DeliveryOptions& delivery,
                                             const std::wstring& module_folder) {
  return OpenSaver(false, delivery, module_folder);
}

velmora::saver::SaverForm* OpenFullScreenSaver(const velmora::present::DeliveryOptions& delivery) {
  return OpenSaver(true, delivery, {});
}

velmora::saver::ClockDisplay& Display(velmora::saver::SaverForm& form) {
  return form.PrimaryClock->Display();
}

velmora::present::RefreshWaitKind PacedBy(velmora::saver::SaverForm& form) {
  return Display(form).WaitKind();
}

// The picture must be set before StartFrame, whose NewFrame call then takes it in. As there, a
// feature that can't be had may be turned off in the form's settings.
void UseBackground(velmora::saver::SaverForm& form, const velmora::bitmap::Image& picture) {
  Display(form).SetUpBackground(picture);
  StartFrame(form);
}

void DrawBackground(velmora::saver::SaverForm& form, velmora::Offset offset) {
  Display(form).DrawBackground(offset);
}

}  // namespace saver_costs

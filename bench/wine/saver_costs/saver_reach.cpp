// The measured run's reach into the saver (see the header for why in one place).
#include "saver_costs/saver_reach.h"

#include <windows.h>

#include <optional>

#include "base/module_path.h"
#include "saver/saver_options.h"
#include "support/message_pump_win.h"
#include "winui/application.h"

namespace saver_costs {
namespace {

// Makes the display's objects now, as a frame's start would, turning off what cannot be had.
void StartFrame(SaverForm& form) {
  const std::optional<velmora::UnavailableFeatures> ready = Display(form).NewFrame();
  if (ready) velmora::TurnOff(*ready, form.State.Settings);
}

SaverForm* OpenSaver(bool full_screen, const present::DeliveryOptions& delivery,
                     const std::wstring& module_folder) {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  SaverForm* form = application.CreateForm<SaverForm>(
      delivery, module_folder.empty() ? velmora::ModuleFolder() : module_folder);
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  SetWindowPos(form->Handle(), nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
               GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
  // Full-screen frames flip only while the form is in front.
  if (full_screen) SetForegroundWindow(form->Handle());
  test_support::PumpWaitingMessages();
  velmora::ClockDisplay& display = Display(*form);
  display.Window().FitParent();
  display.SetFullScreen(full_screen);
  display.Open();
  form->FrameTimer.SetEnabled(false);
  form->State.FrameRate.Start(GetTickCount());
  StartFrame(*form);
  test_support::PumpWaitingMessages();
  return form;
}

}  // namespace

SaverForm* OpenWindowedSaver(const present::DeliveryOptions& delivery,
                             const std::wstring& module_folder) {
  return OpenSaver(false, delivery, module_folder);
}

SaverForm* OpenFullScreenSaver(const present::DeliveryOptions& delivery) {
  return OpenSaver(true, delivery, {});
}

velmora::ClockDisplay& Display(SaverForm& form) {
  return *form.Clocks.front().Display;
}

present::RefreshWaitKind PacedBy(SaverForm& form) {
  return Display(form).WaitKind();
}

void UseBackground(SaverForm& form, const velmora::Image& picture) {
  Display(form).SetUpBackground(picture);
  StartFrame(form);
}

void DrawBackground(SaverForm& form, velmora::Offset offset) {
  Display(form).DrawBackground(offset);
}

}  // namespace saver_costs

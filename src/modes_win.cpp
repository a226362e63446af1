// The three modes, each made aware of the display scale as it wants before its first window, as
// the system requires (a process's awareness is fixed by then). The saver and setup modes
// run on the application object, and end with its shutdown, in the order it gives (the last form
// made goes first), before the program's static objects go.
#include "modes.h"

#include "monitors/monitor_scale_win.h"
#include "preview/preview_window.h"
#include "saver/saver_form_win.h"
#include "setup/setup_form_win.h"
#include "winui/application.h"

namespace velmora {

namespace {

constexpr char kTitle[] = "Velmora";

}  // namespace

void RunSaverMode() {
  // Each clock is drawn at its monitor's scale, sharp, not stretched by the system.
  monitors::BecomeDpiAware(monitors::WantedAwareness(SaverMode::Saver));
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle(kTitle);
  application.CreateForm<saver::SaverForm>();
  application.CreateForm<setup::SetupForm>();
  application.Run();
  application.Shutdown();
}

void RunSetupMode() {
  monitors::BecomeDpiAware(monitors::WantedAwareness(SaverMode::Setup));
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle(kTitle);
  application.CreateForm<setup::SetupForm>();
  application.Run();
  application.Shutdown();
}

void RunPreviewMode() {
  monitors::BecomeDpiAware(monitors::WantedAwareness(SaverMode::Preview));
  preview::RunPreview();
}

}  // namespace velmora

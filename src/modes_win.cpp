// The saver and setup modes on the application object. Each ends with the application's shutdown,
// in the order it gives (the last form made goes first), before the program's static objects go.
#include "modes.h"

#include "monitors/monitor_scale_win.h"
#include "saver/saver_form_win.h"
#include "setup/setup_form_win.h"
#include "winui/application.h"

namespace velmora {

namespace {

constexpr char kTitle[] = "Velmora";

}  // namespace

void RunSaverMode() {
  // Before the first window: each clock is drawn at its monitor's scale, sharp, not stretched by
  // the system. The setup dialog and the preview stay as they are.
  monitors::BecomeDpiAware();
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle(kTitle);
  application.CreateForm<saver::SaverForm>();
  application.CreateForm<setup::SetupForm>();
  application.Run();
  application.Shutdown();
}

void RunSetupMode() {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle(kTitle);
  application.CreateForm<setup::SetupForm>();
  application.Run();
  application.Shutdown();
}

}  // namespace velmora

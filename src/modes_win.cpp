// The saver and setup modes on the application object. Each ends with the application's shutdown,
// in the order it gives (the last form made goes first), before the program's static objects go.
#include "modes.h"

#include "saver/Unit1.h"
#include "setup/Unit2.h"
#include "winui/application.h"

namespace {

constexpr char kTitle[] = "Velmora";

}  // namespace

void RunSaverMode() {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle(kTitle);
  application.CreateForm<TForm1>();
  application.CreateForm<TForm2>();
  application.Run();
  application.Shutdown();
}

void RunSetupMode() {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle(kTitle);
  application.CreateForm<TForm2>();
  application.Run();
  application.Shutdown();
}

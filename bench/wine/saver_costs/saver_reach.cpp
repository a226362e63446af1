// The measured run's reach into the saver's display objects (see the header for why in one place).
#include "saver_costs/saver_reach.h"

#include <windows.h>

#include "support/message_pump_win.h"
#include "winui/application.h"

namespace saver_costs {

namespace {

TForm1* OpenSaver(bool full_screen) {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  TForm1* form = application.CreateForm<TForm1>();
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  SetWindowPos(form->Handle(), nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
               GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
  // Full-screen frames flip only while the form is in front.
  if (full_screen) SetForegroundWindow(form->Handle());
  test_support::PumpWaitingMessages();
  form->DXDraw1->FitParent();
  form->DXDraw1->FullScreen = full_screen;
  form->DXDraw1->Initialize();
  form->DXTimer1.SetEnabled(false);
  test_support::PumpWaitingMessages();
  return form;
}

}  // namespace

TForm1* OpenWindowedSaver() {
  return OpenSaver(false);
}

TForm1* OpenFullScreenSaver() {
  return OpenSaver(true);
}

void SetPaced(TForm1& form, bool paced) {
  form.DXDraw1->Pacing.Enabled = paced;
}

dxdraw::RefreshWaitKind PacedBy(TForm1& form) {
  return form.DXDraw1->Pacing.Kind();
}

void SetDrawWhole(TForm1& form, bool whole) {
  form.Device->DrawWhole = whole;
}

void UseBackground(TForm1& form, const velmora::Image& picture) {
  form.Device->SetUpBackground(picture);
  form.Device->DXImageList1.MakeSurfaces();
}

void DrawBackground(TForm1& form, double engine_x, double engine_y) {
  form.Device->DXSpriteEngine.DrawSprites(engine_x, engine_y);
}

void LoadNumeralPictures(TForm1& form, const velmora::Image& picture) {
  for (int n = 1; n <= 12; ++n) form.Device->FaceSurfaces(n).LoadSurfaceImage(picture);
}

dxdraw::TDirectDrawSurface& DotSurface(TForm1& form) {
  return form.Device->SecondSurface();
}

}  // namespace saver_costs

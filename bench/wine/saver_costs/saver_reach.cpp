// The measured run's reach into the saver's display objects (see the header for why in one place).
#include "saver_costs/saver_reach.h"

#include <windows.h>

#include "support/clock_device_probe_win.h"
#include "support/message_pump_win.h"
#include "winui/application.h"

namespace saver_costs {

using Probe = test_support::ClockDeviceProbe;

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
  // The saver's own delivery paces; a measured run only takes the waits away.
  if (!paced) Probe::Unpaced(Probe::Delivery(*form.Device));
}

present::RefreshWaitKind PacedBy(TForm1& form) {
  return Probe::Delivery(*form.Device).WaitKind();
}

void SetDrawWhole(TForm1& form, bool whole) {
  Probe::DrawWhole(Probe::Delivery(*form.Device), whole);
}

void UseBackground(TForm1& form, const velmora::Image& picture) {
  form.Device->SetUpBackground(picture);
  Probe::MakeBackgroundSurfaces(*form.Device);
}

void DrawBackground(TForm1& form, velmora::Offset offset) {
  Probe::DrawBackground(*form.Device, offset);
}

void LoadNumeralPictures(TForm1& form, const velmora::Image& picture) {
  for (int n = 1; n <= 12; ++n)
    Probe::Surface(*form.Device, velmora::FacePicture(n)).LoadSurfaceImage(picture);
}

void PresentWhole(TForm1& form) {
  Probe::PresentWhole(Probe::Delivery(*form.Device));
}

dxdraw::TDirectDrawSurface& DotSurface(TForm1& form) {
  return Probe::Surface(*form.Device, velmora::ClockPicture::Second);
}

}  // namespace saver_costs

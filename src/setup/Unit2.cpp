// TForm2: the setup dialog. For now an empty fixed dialog frame.
#include "setup/Unit2.h"

TForm2::TForm2() {
  winui::FormStyle style;
  style.style = WS_CAPTION | WS_SYSMENU | WS_POPUP;
  style.ex_style = WS_EX_DLGMODALFRAME;
  style.client_width = 449;
  style.client_height = 140;
  style.caption = "Velmora - Setup";
  style.centred = true;
  CreateFormWindow(style);
}

void TForm2::FormCreate() {}

// TForm1: the full-screen saver window. For now a borderless, maximised, topmost window
// that closes on a key or a mouse button.
#include "saver/Unit1.h"

TForm1::TForm1() {
  winui::FormStyle style;
  style.style = WS_POPUP | WS_MAXIMIZE;
  style.ex_style = WS_EX_TOPMOST | WS_EX_APPWINDOW;
  style.client_width = 640;
  style.client_height = 475;
  style.caption = "Velmora";
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  CreateFormWindow(style);
}

void TForm1::FormCreate() {}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      Close();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

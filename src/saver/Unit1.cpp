// TForm1: settings, display set-up, frames and input of the full-screen saver.
#include "saver/Unit1.h"

#include <stdexcept>
#include <string>

#include "app/settings.h"
#include "drawing/bitmap_file.h"
#include "drawing/picture_limit.h"
#include "saver/builtin_pictures.h"
#include "winui/application.h"
#include "winui/window_class.h"

namespace {

constexpr UINT kFitDisplayMessage = WM_APP + 1;

// The image list's built-in items: the background holder, then the three dots.
void AddBuiltinPictures(dxdraw::TDXImageList& list) {
  using velmora::BuiltinPicture;
  for (BuiltinPicture item : {BuiltinPicture::Nop, BuiltinPicture::Plupp, BuiltinPicture::Plupp1,
                              BuiltinPicture::Plupp0}) {
    list.Add(std::string(velmora::BuiltinPictureName(item)),
             velmora::drawing::DecodePackedBitmap(velmora::BuiltinPictureBytes(item),
                                                  velmora::drawing::kLargestBuiltinPicturePixels),
             item != BuiltinPicture::Nop);
  }
}

}  // namespace

std::wstring ModuleFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

TForm1::TForm1() {
  winui::FormStyle style;
  style.style = WS_POPUP | WS_MAXIMIZE | WS_CLIPCHILDREN;
  style.ex_style = WS_EX_TOPMOST | WS_EX_APPWINDOW;
  style.client_width = 640;
  style.client_height = 475;
  style.caption = "Velmora";
  CreateFormWindow(style);

  DXDraw1 = std::make_unique<dxdraw::TDXDraw>(Handle());
  DXDraw1->OnInitialize = [this] { DXDraw1Initialize(); };
  DXDraw1->OnFinalize = [this] { DXDraw1Finalize(); };
  DXDraw1->OnRestoreSurface = [this] { DXDraw1RestoreSurface(); };
  DXDraw1->OnMouseDown = [this](int x, int y) { FormMouseDown(x, y); };
  DXDraw1->OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
  DXImageList1 = std::make_unique<dxdraw::TDXImageList>(*DXDraw1);
  AddBuiltinPictures(*DXImageList1);
  DXSpriteEngine = std::make_unique<dxdraw::TDXSpriteEngine>(*DXDraw1);
  DXTimer1.ActiveOnly = true;
  DXTimer1.OnTimer = [this](int lag) { DXTimer1Timer(lag); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Display = std::make_unique<velmora::SaverDisplay>(
      *DXDraw1, *DXSpriteEngine, DXTimer1, *DXImageList1,
      [this](velmora::ClockSurface surface) -> dxdraw::TDirectDrawSurface& {
        return ClockSurfaceOf(surface);
      });
  Timer1.SetInterval(200);
}

TForm1::~TForm1() {
  DXTimer1.SetEnabled(false);
  Timer1.SetEnabled(false);
  if (DXDraw1) DXDraw1->Finalize();
}

void TForm1::FormCreate() {
  Mouse.FirstMouseMove = true;
  DXDraw1->HideCursor = true;
  Model.Smoothing = 0.97;
  const velmora::SaverWindowOptions options =
      velmora::ApplySaverSettings(velmora::LoadSettings(), Flags, Model);
  DXDraw1->FullScreen = options.full_screen;
  Timer1.SetInterval(options.target_interval_ms);
  if (Flags.background) {
    try {
      DXImageList1->Item(0).LoadPictureFile(ModuleFolder() + L"pict\\bg.bmp");
      dxdraw::TBackgroundSprite& sprite = DXSpriteEngine->CreateBackgroundSprite();
      sprite.SetMapSize(1, 1);
      sprite.Image = &DXImageList1->Item(0);
      sprite.Z = 0;
      sprite.Tile = true;
    } catch (const std::exception&) {
      Flags.background = false;
    }
  }
  // Not initialised yet: the display control still reports its design size.
  Model.ResetClockModel(DXDraw1->SurfaceWidth(), DXDraw1->SurfaceHeight());
}

void TForm1::Show() {
  Form::Show();
  if (shown_) return;
  shown_ = true;
  winui::Application::Instance().Guarded([this] { DXDraw1->Initialize(); });
}

void TForm1::DXDraw1Initialize() {
  SecondSurface = std::make_unique<dxdraw::TDirectDrawSurface>(*DXDraw1);
  MinuteSurface = std::make_unique<dxdraw::TDirectDrawSurface>(*DXDraw1);
  HourSurface = std::make_unique<dxdraw::TDirectDrawSurface>(*DXDraw1);
  for (auto& surface : FaceSurfaces)
    surface = std::make_unique<dxdraw::TDirectDrawSurface>(*DXDraw1);
  dxdraw::CanvasStyle& canvas = DXDraw1->BackSurface().Style();
  canvas.brush_clear = true;
  canvas.font_colour = RGB(255, 255, 255);
  canvas.font_points = 10;
  DXTimer1.SetEnabled(true);
}

void TForm1::DXDraw1Finalize() {
  SecondSurface.reset();
  MinuteSurface.reset();
  HourSurface.reset();
  for (auto& surface : FaceSurfaces) surface.reset();
  DXTimer1.SetEnabled(false);
}

void TForm1::DXDraw1RestoreSurface() {
  velmora::RestoreClockPictures(*Display, ModuleFolder(), Flags.pictures);
}

void TForm1::DXTimer1Timer(int /*LagCount*/) {
  velmora::ComposeFrame(*Display, Model, Flags, [] {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return velmora::TimeOfDay{now.wHour, now.wMinute, now.wSecond};
  });
}

dxdraw::TDirectDrawSurface& TForm1::ClockSurfaceOf(velmora::ClockSurface surface) {
  std::unique_ptr<dxdraw::TDirectDrawSurface>* field = nullptr;
  switch (surface) {
    case velmora::ClockSurface::Second:
      field = &SecondSurface;
      break;
    case velmora::ClockSurface::Minute:
      field = &MinuteSurface;
      break;
    case velmora::ClockSurface::Hour:
      field = &HourSurface;
      break;
    default:
      field = &FaceSurfaces.at(static_cast<size_t>(surface));
  }
  if (!*field) throw std::runtime_error("The clock's surfaces are not made yet");
  return **field;
}

void TForm1::Timer1Timer() {
  Model.JumpTarget(DXDraw1->SurfaceWidth(), DXDraw1->SurfaceHeight());
}

void TForm1::FormKeyPress(char32_t key) {
  switch (velmora::ActionForCharacter(key)) {
    case velmora::SaverInputAction::ToggleFps:
      Flags.fps = !Flags.fps;
      break;
    case velmora::SaverInputAction::Close:
      Close();
      break;
    case velmora::SaverInputAction::None:
      break;
  }
}

void TForm1::FormMouseDown(int, int) {
  Close();
}

void TForm1::FormMouseMove(int x, int y) {
  if (Mouse.Move(x, y)) Close();
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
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
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      // Later, not inside the resize: DirectDraw resizes the window while it changes the
      // display mode, and moving the child window from in there hangs Wine's DirectDraw.
      PostMessageW(Handle(), kFitDisplayMessage, 0, 0);
      return 0;
    case kFitDisplayMessage:
      if (DXDraw1) DXDraw1->FitParent();
      return 0;
    case WM_DESTROY:
      // The display shuts down while the window is torn down; its finalise event frees the
      // surfaces.
      if (DXDraw1) DXDraw1->Finalize();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

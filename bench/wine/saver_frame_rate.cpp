// Measured run: frames of the windowed saver at 800 x 600 (TForm1's own frame handler: the clock,
// a drifting tiled background and the frame-rate read-out) against a bare loop that only fills
// and presents the same surfaces. Prints frames per second and CPU time per frame for both.
//   saver_frame_rate.exe [seconds per run, default 5] [--gdi: Wine's GDI renderer]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "saver/Unit1.h"
#include "winui/application.h"

namespace {

struct Figures {
  double frames_per_second = 0;
  double cpu_ms_per_frame = 0;
};

double ProcessCpuMs() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  auto ms = [](FILETIME time) {
    return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                               time.dwLowDateTime) /
           10000.0;
  };
  return ms(kernel) + ms(user);
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

Figures Measure(double seconds, const std::function<void()>& frame) {
  for (int warm_up = 0; warm_up < 20; ++warm_up) frame();
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const double cpu_start = ProcessCpuMs();
  long frames = 0;
  double elapsed = 0;
  do {
    PumpMessages();
    frame();
    ++frames;
    QueryPerformanceCounter(&now);
    elapsed = static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
  } while (elapsed < seconds);
  return {frames / elapsed, (ProcessCpuMs() - cpu_start) / frames};
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gdi") == 0) {
      const wchar_t renderer[] = L"gdi";
      RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Direct3D", L"renderer", REG_SZ, renderer,
                      sizeof(renderer));
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  TForm1* form = application.CreateForm<TForm1>();
  // A 64 x 64 background, tiled and drifting, and the read-out: the whole frame as shipped.
  // The image list makes its surfaces from the picture when the display initialises.
  velmora::drawing::Image tile{64, 64, std::vector<uint32_t>(64 * 64)};
  for (int i = 0; i < 64 * 64; ++i) tile.pixels[i] = (i % 64 < 32) ? 0x3050A0 : 0x102040;
  form->DXImageList1->Item(0).Picture = tile;
  // The saver's window at 800 x 600, initialised as when it is first shown.
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  SetWindowPos(form->Handle(), nullptr, 0, 0, 800, 600, SWP_NOZORDER);
  PumpMessages();
  form->DXDraw1->FitParent();
  form->DXDraw1->FullScreen = false;
  form->DXDraw1->Initialize();
  form->DXTimer1.SetEnabled(false);  // frames are driven here, not from an idle loop

  dxdraw::TBackgroundSprite& sprite = form->DXSpriteEngine->CreateBackgroundSprite();
  sprite.SetMapSize(1, 1);
  sprite.Image = &form->DXImageList1->Item(0);
  sprite.Tile = true;
  form->Flags.background = form->Flags.bg_move = form->Flags.fps = true;

  std::printf("surface %d x %d, %.1f s per run\n", form->DXDraw1->SurfaceWidth(),
              form->DXDraw1->SurfaceHeight(), seconds);
  const Figures saver = Measure(seconds, [&] { form->DXTimer1Timer(0); });
  const Figures bare = Measure(seconds, [&] {
    if (!form->DXDraw1->SurfaceReady()) return;
    form->DXDraw1->BackSurface().FillSurface(0);
    form->DXDraw1->PresentFrame();
  });
  auto& back = form->DXDraw1->BackSurface();
  auto& dot = *form->SecondSurface;
  const Figures canvas = Measure(seconds / 2, [&] {
    back.SurfaceCanvas();
    back.ReleaseCanvas();
  });
  const Figures blits = Measure(seconds / 2, [&] {
    for (int i = 0; i < 46; ++i) back.BlitSurface(10 * i, 300, dot.PictureRect(), dot, true);
  });
  const Figures texts = Measure(seconds / 2, [&] {
    for (int i = 0; i < 12; ++i) back.WriteText(50 * i, 100, L"VIII");
    back.ReleaseCanvas();
  });
  const Figures switching = Measure(seconds / 2, [&] {
    back.WriteText(0, 0, L"FPS: 0");
    back.ReleaseCanvas();
    back.BlitSurface(300, 300, dot.PictureRect(), dot, true);
  });
  const Figures background = Measure(seconds / 2, [&] { form->DXSpriteEngine->DrawSprites(); });
  std::printf("%-28s %12s %16s\n", "run", "frames/s", "CPU ms/frame");
  std::printf("%-28s %12.1f %16.3f\n", "tiled background", background.frames_per_second,
              background.cpu_ms_per_frame);
  std::printf("%-28s %12.1f %16.3f\n", "text, then one blit", switching.frames_per_second,
              switching.cpu_ms_per_frame);
  std::printf("%-28s %12.1f %16.3f\n", "canvas taken and released", canvas.frames_per_second,
              canvas.cpu_ms_per_frame);
  std::printf("%-28s %12.1f %16.3f\n", "46 transparent dot blits", blits.frames_per_second,
              blits.cpu_ms_per_frame);
  std::printf("%-28s %12.1f %16.3f\n", "12 numerals as text", texts.frames_per_second,
              texts.cpu_ms_per_frame);
  std::printf("%-28s %12.1f %16.3f\n", "saver frame (DXTimer1Timer)", saver.frames_per_second,
              saver.cpu_ms_per_frame);
  std::printf("%-28s %12.1f %16.3f\n", "bare fill + present", bare.frames_per_second,
              bare.cpu_ms_per_frame);
  std::printf("ratio saver/bare: frames/s %.3f, CPU per frame %.3f\n",
              saver.frames_per_second / bare.frames_per_second,
              saver.cpu_ms_per_frame / bare.cpu_ms_per_frame);
  form->Close();
  return 0;
}

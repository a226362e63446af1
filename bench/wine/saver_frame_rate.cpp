// Measured run: frames of the windowed saver at 800 x 600 (TForm1's own frame handler: the whole
// clock with text numerals and then with picture numerals, a drifting tiled background and the
// frame-rate read-out) against a bare loop that only fills and presents the same surfaces, with
// the frame built up step by step between them. Prints frames per second and CPU per frame.
//   saver_frame_rate.exe [seconds per run, default 5, taken in five rounds] [--gdi: Wine's GDI
//   renderer]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "saver/Unit1.h"
#include "support/message_pump_win.h"
#include "support/wine_renderer_win.h"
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

Figures Measure(double seconds, const std::function<void()>& frame) {
  for (int warm_up = 0; warm_up < 20; ++warm_up) frame();
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const double cpu_start = ProcessCpuMs();
  long frames = 0;
  double elapsed = 0;
  do {
    test_support::PumpWaitingMessages();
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
  // Wine's Direct3D hands drawing to a worker thread that spins while it waits, so the process's
  // CPU time would count spinning that depends on how busy the machine is. One thread draws here.
  test_support::SetWineDrawingThread(false);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gdi") == 0) {
      test_support::UseWineGdiRenderer();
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
  velmora::Image tile{64, 64, std::vector<uint32_t>(64 * 64)};
  for (int i = 0; i < 64 * 64; ++i) tile.pixels[i] = (i % 64 < 32) ? 0x3050A0 : 0x102040;
  form->Device->SetUpBackground(tile);
  // The saver's window at 800 x 600, initialised as when it is first shown.
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  SetWindowPos(form->Handle(), nullptr, 0, 0, 800, 600, SWP_NOZORDER);
  test_support::PumpWaitingMessages();
  form->DXDraw1->FitParent();
  form->DXDraw1->FullScreen = false;
  form->DXDraw1->Initialize();
  form->DXTimer1.SetEnabled(false);       // frames are driven here, not from an idle loop
  form->DXDraw1->Pacing.Enabled = false;  // every frame's cost shows, not the display's rate

  velmora::SaverSettings& flags = form->State.Settings;
  flags.Background = flags.BackgroundMove = flags.ShowFps = true;

  std::printf("surface %d x %d, %.1f s per run\n", form->DXDraw1->SurfaceWidth(),
              form->DXDraw1->SurfaceHeight(), seconds);
  auto& display = *form->DXDraw1;
  auto& back = display.BackSurface();
  auto& dot = form->Device->SecondSurface();
  auto row = [](const char* name, const Figures& figures) {
    std::printf("%-36s %10.1f %14.3f\n", name, figures.frames_per_second, figures.cpu_ms_per_frame);
  };

  // The frame built up step by step in its own order, each run presenting, so every step is
  // priced together with what it does to the present.
  const auto fill_and_present = [&](const std::function<void()>& steps) {
    if (!display.SurfaceReady()) return;
    back.FillSurface(0);
    steps();
    display.PresentFrame();
  };
  const auto background = [&] { form->Device->DXSpriteEngine.DrawSprites(0, 0); };
  const auto texts = [&] {
    back.WriteText({0, 0}, L"FPS: 0");
    back.ReleaseCanvas();
    for (int i = 0; i < 12; ++i) back.WriteText({300 + 8 * i, 100 + 30 * i}, L"VIII");
    back.ReleaseCanvas();
  };
  const auto dots = [&] {
    for (int i = 0; i < 46; ++i) back.BlitSurface({10 * i, 300}, dot.PictureRect(), dot, true);
  };
  // Picture numerals: twelve 9 x 8 pictures in place of the text, in surfaces of their own so
  // that the text runs keep the form's flag clear.
  velmora::Image numeral{9, 8, std::vector<uint32_t>(9 * 8, 0x2080FF)};
  for (int n = 1; n <= 12; ++n) form->Device->FaceSurfaces(n).LoadSurfaceImage(numeral);
  const auto saver_frame = [&](bool pictures, bool fps = true, bool background = true) {
    flags.Pictures = pictures;
    flags.ShowFps = fps;
    flags.Background = background;
    form->DXTimer1Timer(0);
  };

  // Other programs share the machine: the runs take turns in short rounds, and each keeps its
  // best round, so a busy moment does not land on one run only.
  const std::vector<std::function<void()>> runs = {
      [&] { fill_and_present([] {}); },
      [&] { fill_and_present(background); },
      [&] {
        fill_and_present([&] {
          background();
          texts();
        });
      },
      [&] {
        fill_and_present([&] {
          background();
          texts();
          dots();
        });
      },
      [&] { saver_frame(false); },
      [&] { saver_frame(true); },
      [&] { saver_frame(true, false); },
      [&] { saver_frame(false, true, false); },
      [&] {
        SYSTEMTIME now;
        GetLocalTime(&now);
      },
  };
  constexpr int kRounds = 5;
  std::vector<Figures> best(runs.size());
  for (int round = 0; round < kRounds; ++round) {
    for (size_t run = 0; run < runs.size(); ++run) {
      const Figures figures = Measure(seconds / kRounds, runs[run]);
      if (round == 0 || figures.cpu_ms_per_frame < best[run].cpu_ms_per_frame)
        best[run].cpu_ms_per_frame = figures.cpu_ms_per_frame;
      if (round == 0 || figures.frames_per_second > best[run].frames_per_second)
        best[run].frames_per_second = figures.frames_per_second;
    }
  }
  const Figures& bare = best[0];
  const Figures& with_background = best[1];
  const Figures& with_texts = best[2];
  const Figures& with_dots = best[3];
  const Figures& saver_text = best[4];
  const Figures& saver_pictures = best[5];
  const Figures& saver_quiet = best[6];
  const Figures& clock_only = best[7];
  const Figures& time_of_day = best[8];

  std::printf("%-36s %10s %14s\n", "run", "frames/s", "CPU ms/frame");
  row("bare fill + present", bare);
  row("  + tiled background", with_background);
  row("  + read-out, 12 numerals as text", with_texts);
  row("  + 46 transparent dot blits", with_dots);
  row("saver frame, text numerals", saver_text);
  row("saver frame, picture numerals", saver_pictures);
  row("saver frame, pictures, no read-out", saver_quiet);
  row("saver frame, text, no background", clock_only);
  row("time of day alone (GetLocalTime)", time_of_day);
  std::printf("ratio saver/bare, text numerals:    frames/s %.3f, CPU per frame %.3f\n",
              saver_text.frames_per_second / bare.frames_per_second,
              saver_text.cpu_ms_per_frame / bare.cpu_ms_per_frame);
  std::printf("ratio saver/bare, picture numerals: frames/s %.3f, CPU per frame %.3f\n",
              saver_pictures.frames_per_second / bare.frames_per_second,
              saver_pictures.cpu_ms_per_frame / bare.cpu_ms_per_frame);
  std::printf("ratio saver/bare, pictures, no read-out: frames/s %.3f, CPU per frame %.3f\n",
              saver_quiet.frames_per_second / bare.frames_per_second,
              saver_quiet.cpu_ms_per_frame / bare.cpu_ms_per_frame);
  // The background is one more copy of the whole surface; this is the clock's own cost.
  std::printf("ratio saver/bare, text, no background: frames/s %.3f, CPU per frame %.3f\n",
              clock_only.frames_per_second / bare.frames_per_second,
              clock_only.cpu_ms_per_frame / bare.cpu_ms_per_frame);
  form->Close();
  return 0;
}

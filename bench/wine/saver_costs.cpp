// Measured run: what the saver costs the machine, in one table.
//   1. The windowed saver at the desktop's size for a while: frames per second and the process's
//      CPU time, as it runs (paced to the display, filling and copying only what changed), and
//      as before: drawing and copying whole frames, paced and not; with Wine's drawing thread on
//      (as the saver runs) and off.
//   2. The clock's frame against a bare fill-and-present loop on the same surfaces: CPU per
//      frame, with text numerals and with picture numerals, and the frame's parts on their own.
//   3. The clock's frame with background pictures of several sizes, and with none.
//   4. Start-up: from process start to the first presented frame, the saver's own start against
//      a bare program that opens a DirectDraw window and presents one frame.
// Every figure is taken in its own process (Wine reads its Direct3D settings as a process
// starts), in alternating rounds, so that a busy moment of the shared machine does not land on
// one row only.
//   saver_costs.exe [seconds of each windowed run, default 30] [--gdi: Wine's GDI renderer]
#include <windows.h>

#include <ddraw.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "saver/Unit1.h"
#include "dxdraw/text_stamps_win.h"
#include "setup/Unit2.h"
#include "support/message_pump_win.h"
#include "support/wine_renderer_win.h"
#include "winui/application.h"

namespace {

double Seconds(const FILETIME& time) {
  return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                             time.dwLowDateTime) /
         1e7;
}

double ProcessCpuSeconds() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  return Seconds(kernel) + Seconds(user);
}

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / frequency;
}

// Runs this program again with `arguments` and gives what it printed.
std::string RunChild(const std::string& arguments) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(program) + L"\" ";
  command += std::wstring(arguments.begin(), arguments.end());
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  CreatePipe(&read_end, &write_end, &inherit, 0);
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write_end;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  std::string output;
  if (CreateProcessW(program, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(write_end);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read_end, buffer, sizeof(buffer), &got, nullptr) && got > 0)
      output.append(buffer, got);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  } else {
    CloseHandle(write_end);
    std::fprintf(stderr, "saver_costs: could not run a child (%lu)\n", GetLastError());
  }
  CloseHandle(read_end);
  return output;
}

// The saver's form, windowed at the desktop's size, its frames driven here rather than by the
// idle loop (which calls the same handler while it has no message).
TForm1* WindowedSaver() {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  TForm1* form = application.CreateForm<TForm1>();
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  SetWindowPos(form->Handle(), nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
               GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
  test_support::PumpWaitingMessages();
  form->DXDraw1->FitParent();
  form->DXDraw1->FullScreen = false;
  form->DXDraw1->Initialize();
  form->DXTimer1.SetEnabled(false);
  return form;
}

velmora::Image Background(int width, int height) {
  velmora::Image picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] =
        (i % static_cast<size_t>(width) < static_cast<size_t>(width) / 2 + 1) ? 0x3050A0 : 0x102040;
  return picture;
}

struct Figures {
  long frames = 0;
  double seconds = 0;
  double cpu_seconds = 0;
  double FramesPerSecond() const { return seconds > 0 ? frames / seconds : 0; }
  double CpuMsPerFrame() const { return frames > 0 ? cpu_seconds * 1000 / frames : 0; }
  double CpuShare() const { return seconds > 0 ? cpu_seconds / seconds : 0; }
};

Figures Measure(double seconds, const std::function<void()>& frame) {
  for (int warm_up = 0; warm_up < 10; ++warm_up) frame();
  const double start = Now(), cpu_start = ProcessCpuSeconds();
  Figures figures;
  do {
    test_support::PumpWaitingMessages();
    frame();
    ++figures.frames;
    figures.seconds = Now() - start;
  } while (figures.seconds < seconds);
  figures.cpu_seconds = ProcessCpuSeconds() - cpu_start;
  return figures;
}

// Child: the saver's frames for `seconds`, paced or not, drawn whole or where they changed;
// prints frames, seconds, CPU seconds and what paced them.
int WindowedChild(double seconds, bool paced, bool whole) {
  TForm1* form = WindowedSaver();
  form->DXDraw1->Pacing.Enabled = paced;
  form->Device->DrawWhole = whole;
  form->State.Settings.ShowFps = true;
  const Figures figures = Measure(seconds, [&] { form->DXTimer1Timer(0); });
  std::printf("%ld %.6f %.6f %d\n", figures.frames, figures.seconds, figures.cpu_seconds,
              static_cast<int>(form->DXDraw1->Pacing.Kind()));
  std::fflush(stdout);
  ExitProcess(0);
}

struct Run {
  const char* name;
  std::function<void()> frame;
  Figures best;
};

// Each run in turn for a fifth of its time, five times; each keeps its best round.
void TakeTurns(std::vector<Run>& runs, double seconds) {
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    for (Run& run : runs) {
      const Figures figures = Measure(seconds / kRounds, run.frame);
      if (round == 0 || figures.CpuMsPerFrame() < run.best.CpuMsPerFrame()) run.best = figures;
    }
  }
}

void PrintRun(const Run& run, const Run& against) {
  std::printf("%-44s %9.1f %12.3f %8.3f\n", run.name, run.best.FramesPerSecond(),
              run.best.CpuMsPerFrame(), run.best.CpuMsPerFrame() / against.best.CpuMsPerFrame());
}

// Child: the frame against the bare loop, and the frame with each background; unpaced, so that
// each frame's cost shows.
int FramesChild(double seconds) {
  TForm1* form = WindowedSaver();
  form->DXDraw1->Pacing.Enabled = false;
  velmora::SaverSettings& flags = form->State.Settings;
  auto& display = *form->DXDraw1;
  auto& back = display.BackSurface();
  auto& device = *form->Device;
  const auto use_background = [&](const velmora::Image* picture) {
    flags.Background = picture != nullptr;
    if (!picture) return;
    device.SetUpBackground(*picture);
    device.DXImageList1.MakeSurfaces();
  };
  velmora::Image numeral{9, 8, std::vector<uint32_t>(9 * 8, 0x2080FF)};
  for (int n = 1; n <= 12; ++n) device.FaceSurfaces(n).LoadSurfaceImage(numeral);
  const velmora::Image tile = Background(64, 64);
  use_background(&tile);
  flags.BackgroundMove = flags.ShowFps = true;

  const auto fill_and_present = [&](const std::function<void()>& steps) {
    if (!display.SurfaceReady()) return;
    back.FillSurface(0);
    steps();
    display.PresentFrame();
  };
  auto& dot = device.SecondSurface();
  dxdraw::TextStamps stamps(display);
  // The saver's frame without a background, as it runs or drawn and copied whole.
  const auto saver_frame = [&](bool pictures, bool whole) {
    flags.Pictures = pictures;
    flags.Background = false;
    device.DrawWhole = whole;
    form->DXTimer1Timer(0);
  };
  std::printf("surface %d x %d\n", display.SurfaceWidth(), display.SurfaceHeight());
  std::printf("%-44s %9s %12s %8s\n", "frame (unpaced, best of 5 rounds)", "frames/s",
              "CPU ms/frame", "x bare");
  std::vector<Run> frames = {
      {"bare fill + present", [&] { fill_and_present([] {}); }, {}},
      {"present alone, no fill",
       [&] {
         if (display.SurfaceReady()) display.PresentFrame();
       },
       {}},
      {"  + taking and giving back the canvas (no text)",
       [&] {
         fill_and_present([&] {
           back.SurfaceCanvas();
           back.ReleaseCanvas();
         });
       },
       {}},
      {"  + 64 x 64 background, drifting",
       [&] { fill_and_present([&] { device.DXSpriteEngine.DrawSprites(0.3, 0.3); }); },
       {}},
      {"  + read-out and 12 numerals as text",
       [&] {
         fill_and_present([&] {
           back.WriteText({0, 0}, L"FPS: 0");
           back.ReleaseCanvas();
           for (int i = 0; i < 12; ++i) back.WriteText({300 + 8 * i, 100 + 30 * i}, L"VIII");
           back.ReleaseCanvas();
         });
       },
       {}},
      {"  + the same text from stamps",
       [&] {
         fill_and_present([&] {
           stamps.Write({0, 0}, L"FPS: 0");
           for (int i = 0; i < 12; ++i) stamps.Write({300 + 8 * i, 100 + 30 * i}, L"VIII");
         });
       },
       {}},
      {"  + 46 transparent dot blits",
       [&] {
         fill_and_present([&] {
           for (int i = 0; i < 46; ++i)
             back.BlitSurface({10 * i, 300}, dot.PictureRect(), dot, true);
         });
       },
       {}},
      {"saver frame, text numerals", [&] { saver_frame(false, false); }, {}},
      {"saver frame, picture numerals", [&] { saver_frame(true, false); }, {}},
      {"  the same drawn and copied whole, text", [&] { saver_frame(false, true); }, {}},
      {"  the same drawn and copied whole, pictures", [&] { saver_frame(true, true); }, {}},
  };
  TakeTurns(frames, seconds);
  for (const Run& run : frames) PrintRun(run, frames[0]);
  device.DrawWhole = false;

  flags.Pictures = false;
  const velmora::Image sizes[] = {Background(1, 1), Background(3, 5), Background(64, 64),
                                  Background(display.SurfaceWidth(), display.SurfaceHeight())};
  // Each size resting, as the saver's settings have it unless asked, and drifting.
  const char* const size_names[] = {"1 x 1", "3 x 5", "64 x 64", "of the surface's size"};
  std::vector<std::string> names = {"saver frame, no background"};
  for (const bool drifting : {false, true}) {
    for (const char* size : size_names)
      names.push_back(std::string("background ") + size + (drifting ? ", drifting" : ", resting"));
  }
  std::vector<Run> backgrounds;
  for (size_t i = 0; i < names.size(); ++i) {
    const velmora::Image* picture = i == 0 ? nullptr : &sizes[(i - 1) % 4];
    const bool drifting = i > 4;
    backgrounds.push_back(
        {names[i].c_str(),
         [&, picture, drifting, first = true]() mutable {
           // Changing the picture makes its surfaces; that is done before the
           // round's frames count.
           if (first || flags.Background != (picture != nullptr) ||
               (picture && device.DXImageList1.Item(0).Picture.width != picture->width) ||
               (picture && device.DXImageList1.Item(0).Picture.height != picture->height)) {
             use_background(picture);
             first = false;
           }
           flags.BackgroundMove = drifting;
           form->DXTimer1Timer(0);
         },
         {}});
  }
  TakeTurns(backgrounds, seconds);
  std::printf("%-44s %9s %12s %8s\n", "background (unpaced, best of 5 rounds)", "frames/s",
              "CPU ms/frame", "x none");
  for (const Run& run : backgrounds) PrintRun(run, backgrounds[0]);
  std::fflush(stdout);
  ExitProcess(0);
}

double SinceProcessStart() {
  FILETIME created, ended, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  return Seconds(now) - Seconds(created);
}

// Child: the saver's start as its entry makes it (windowed), up to its first presented frame.
int SaverStartChild() {
  auto& application = winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  const double started = SinceProcessStart();
  TForm1* form = application.CreateForm<TForm1>();
  const double saver_form = SinceProcessStart();
  application.CreateForm<TForm2>();
  const double setup_form = SinceProcessStart();
  form->DXDraw1->FullScreen = false;
  // The first windowed present looks up the display it waits for: after it, the next pass of the
  // idle processing finds the display known.
  application.AddIdleHandler([=] {
    if (form->DXDraw1->Pacing.Kind() == dxdraw::RefreshWaitKind::NotYet) return true;
    std::printf("%.6f %.6f %.6f %.6f\n", SinceProcessStart(), started, saver_form, setup_form);
    std::fflush(stdout);
    ExitProcess(0);
  });
  application.Run();
  return 1;
}

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

// Child: the least a DirectDraw program does to show one frame in a window.
int BareStartChild() {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = BareWindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"BarePresent";
  RegisterClassW(&window_class);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"BarePresent", L"Bare", WS_POPUP | WS_VISIBLE, 0, 0,
                                width, height, nullptr, nullptr, window_class.hInstance, nullptr);
  test_support::PumpWaitingMessages();
  IDirectDraw7* draw = nullptr;
  IDirectDrawSurface7 *primary = nullptr, *back = nullptr;
  IDirectDrawClipper* clipper = nullptr;
  bool shown = false;
  if (SUCCEEDED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&draw), IID_IDirectDraw7,
                                   nullptr)) &&
      SUCCEEDED(draw->SetCooperativeLevel(window, DDSCL_NORMAL))) {
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (SUCCEEDED(draw->CreateSurface(&desc, &primary, nullptr)) &&
        SUCCEEDED(draw->CreateClipper(0, &clipper, nullptr)) &&
        SUCCEEDED(clipper->SetHWnd(0, window)) && SUCCEEDED(primary->SetClipper(clipper))) {
      desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
      desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
      desc.dwWidth = static_cast<DWORD>(width);
      desc.dwHeight = static_cast<DWORD>(height);
      if (SUCCEEDED(draw->CreateSurface(&desc, &back, nullptr))) {
        DDBLTFX fill = {};
        fill.dwSize = sizeof(fill);
        back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill);
        RECT screen = {0, 0, width, height};
        shown = SUCCEEDED(primary->Blt(&screen, back, nullptr, DDBLT_WAIT, nullptr));
      }
    }
  }
  if (shown) std::printf("%.6f\n", SinceProcessStart());
  std::fflush(stdout);
  ExitProcess(shown ? 0 : 1);
}

// The machine's load (1, 5 and 15 minutes) where the system shows it as a file, as Linux does to
// Wine; "unknown" elsewhere.
std::string LoadAverage() {
  HANDLE file = CreateFileW(L"Z:\\proc\\loadavg", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "unknown";
  char text[128] = {};
  DWORD got = 0;
  ReadFile(file, text, sizeof(text) - 1, &got, nullptr);
  CloseHandle(file);
  std::string load(text, got);
  for (int field = 0, at = 0; at < static_cast<int>(load.size()); ++at) {
    if (load[at] == ' ' && ++field == 3) return load.substr(0, at);
  }
  return load;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int Parent(double seconds, bool gdi) {
  if (gdi) test_support::UseWineGdiRenderer();
  std::printf("load average at the start: %s\n", LoadAverage().c_str());
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  std::printf("the display reports %lu Hz\n", static_cast<unsigned long>(mode.dmDisplayFrequency));
  std::printf("windowed saver at %d x %d, %s renderer, %.0f s per row in 3 alternating rounds\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
              gdi ? "Wine's GDI" : "the default", seconds);
  std::printf("%-44s %9s %12s %8s\n", "windowed saver", "frames/s", "CPU ms/frame", "CPU %");
  struct Windowed {
    const char* name;
    bool drawing_thread, paced, whole;
    Figures total;
    int paced_by = 0;
  };
  std::vector<Windowed> windowed = {
      {"as it runs: paced, copying what changed", true, true, false, {}},
      {"before: paced, whole frames", true, true, true, {}},
      {"before pacing: unpaced, whole frames", true, false, true, {}},
      {"as it runs, Wine's drawing thread off", false, true, false, {}},
  };
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    for (Windowed& run : windowed) {
      test_support::SetWineDrawingThread(run.drawing_thread);
      char arguments[64];
      std::snprintf(arguments, sizeof(arguments), "--windowed %.3f %s %s", seconds / kRounds,
                    run.paced ? "paced" : "unpaced", run.whole ? "whole" : "changed");
      Figures part;
      if (std::sscanf(RunChild(arguments).c_str(), "%ld %lf %lf %d", &part.frames, &part.seconds,
                      &part.cpu_seconds, &run.paced_by) != 4)
        std::fprintf(stderr, "saver_costs: a windowed run printed nothing\n");
      run.total.frames += part.frames;
      run.total.seconds += part.seconds;
      run.total.cpu_seconds += part.cpu_seconds;
    }
  }
  static const char* const kKinds[] = {"nothing yet", "the vertical blank (D3DKMT)",
                                       "the compositor (DwmFlush)", "a waitable timer"};
  for (const Windowed& run : windowed) {
    std::printf("%-44s %9.1f %12.3f %8.1f\n", run.name, run.total.FramesPerSecond(),
                run.total.CpuMsPerFrame(), 100 * run.total.CpuShare());
  }
  std::printf("  paced by %s\n", kKinds[std::clamp(windowed[0].paced_by, 0, 3)]);
  std::fflush(stdout);

  // Frames: drawing only, without a second thread that spins.
  test_support::SetWineDrawingThread(false);
  char frames_arguments[32];
  std::snprintf(frames_arguments, sizeof(frames_arguments), "--frames %.3f",
                std::min(5.0, seconds));
  std::printf("%s", RunChild(frames_arguments).c_str());
  std::fflush(stdout);

  test_support::SetWineDrawingThread(true);
  std::vector<double> saver_starts, bare_starts, reached[3];
  for (int round = 0; round < 5; ++round) {
    for (const bool saver : {true, false}) {
      const std::string output = RunChild(saver ? "--start saver" : "--start bare");
      double value = 0, stages[3] = {};
      const int read = std::sscanf(output.c_str(), "%lf %lf %lf %lf", &value, &stages[0],
                                   &stages[1], &stages[2]);
      if (read >= 1) (saver ? saver_starts : bare_starts).push_back(value);
      for (int stage = 0; saver && stage < 3 && stage + 1 < read; ++stage)
        reached[stage].push_back(stages[stage]);
    }
  }
  const double saver_start = Median(saver_starts), bare_start = Median(bare_starts);
  std::printf("%-44s %9s\n", "start to first presented frame (median of 5)", "ms");
  std::printf("%-44s %9.1f\n", "saver, windowed", saver_start * 1000);
  std::printf("%-44s %9.1f\n", "  of which: to the application set up", Median(reached[0]) * 1000);
  std::printf("%-44s %9.1f\n", "  to the saver's form made", Median(reached[1]) * 1000);
  std::printf("%-44s %9.1f\n", "  to the setup form made", Median(reached[2]) * 1000);
  std::printf("%-44s %9.1f\n", "bare DirectDraw window, one frame", bare_start * 1000);
  std::printf("%-44s %9.3f\n", "saver / bare", bare_start > 0 ? saver_start / bare_start : 0);
  std::printf("load average at the end: %s\n", LoadAverage().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--windowed") == 0)
    return WindowedChild(std::atof(argv[2]), std::strcmp(argv[3], "paced") == 0,
                         std::strcmp(argv[4], "whole") == 0);
  if (argc >= 3 && std::strcmp(argv[1], "--frames") == 0) return FramesChild(std::atof(argv[2]));
  if (argc >= 3 && std::strcmp(argv[1], "--start") == 0)
    return std::strcmp(argv[2], "saver") == 0 ? SaverStartChild() : BareStartChild();
  double seconds = 30;
  bool gdi = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gdi") == 0) {
      gdi = true;
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  return Parent(seconds, gdi);
}

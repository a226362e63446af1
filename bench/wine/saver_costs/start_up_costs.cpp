// Start-up of the saver and of a bare DirectDraw program, each in processes of its own.
#include "saver_costs/start_up_costs.h"

#include <windows.h>

#include <ddraw.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "saver/saver_form_win.h"
#include "saver_costs/child_process.h"
#include "saver_costs/saver_reach.h"
#include "setup/setup_form_win.h"
#include "support/message_pump_win.h"
#include "support/run_clock_win.h"
#include "winui/application.h"

namespace saver_costs {
namespace {

using test_support::SecondsSinceProcessStart;

// Leaves every message to the system's default handling, so the bare program adds no window work
// of its own.
LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

// A borderless topmost window at the screen's origin. PresentOneFrame relies on that origin,
// because it copies to screen coordinates without asking where the window is.
HWND OpenBareWindow(int width, int height) {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = BareWindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"BarePresent";
  RegisterClassW(&window_class);
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"BarePresent", L"Bare", WS_POPUP | WS_VISIBLE, 0, 0,
                                width, height, nullptr, nullptr, window_class.hInstance, nullptr);
  // Serves the messages already queued by the window's creation, so that they are handled before
  // anything is drawn.
  test_support::PumpWaitingMessages();
  return window;
}

// The least DirectDraw does to show one black frame in `window`: a primary surface clipped to
// the window, a back surface filled and copied onto it. False when any step fails. The objects
// are left to the process's end, as the child ends right after.
bool PresentOneFrame(HWND window, int width, int height) {
  IDirectDraw7* draw = nullptr;
  IDirectDrawSurface7 *primary = nullptr, *back = nullptr;
  IDirectDrawClipper* clipper = nullptr;
  // The cooperative level has to be set before any surface is created, or CreateSurface fails.
  // DDSCL_NORMAL keeps the desktop's mode.
  if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&draw), IID_IDirectDraw7,
                                nullptr)) ||
      FAILED(draw->SetCooperativeLevel(window, DDSCL_NORMAL)))
    return false;
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  // Only the caps are marked valid: a primary surface takes its size from the display mode, and
  // giving one is an error.
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  // With the clipper tied to the window, copies to the primary surface reach only the window's
  // visible part, not the whole screen.
  if (FAILED(draw->CreateSurface(&desc, &primary, nullptr)) ||
      FAILED(draw->CreateClipper(0, &clipper, nullptr)) || FAILED(clipper->SetHWnd(0, window)) ||
      FAILED(primary->SetClipper(clipper)))
    return false;
  // The same descriptor is used again for the back surface, which does need a size; `dwSize` is
  // still set from before.
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = static_cast<DWORD>(width);
  desc.dwHeight = static_cast<DWORD>(height);
  if (FAILED(draw->CreateSurface(&desc, &back, nullptr))) return false;
  // Zeroed, so the fill colour is 0, which is black.
  DDBLTFX fill = {};
  fill.dwSize = sizeof(fill);
  back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill);
  // The primary surface is addressed in screen coordinates; they match the window's own only
  // because the window lies at 0, 0.
  RECT screen = {0, 0, width, height};
  return SUCCEEDED(primary->Blt(&screen, back, nullptr, DDBLT_WAIT, nullptr));
}

// Takes a copy, so sorting leaves the caller's list in its order. An even count gives the upper of
// the two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0, which MeasureStartUp tests for
// before dividing.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The times the start children printed, a list a stage; the bare child prints only the first.
struct StartTimes {
  std::vector<double> first_frame, application, saver_form, setup_form;

  // Adds one child's output to the lists. Output without a leading number adds nothing, so a child
  // that failed is left out of the medians instead of counting as 0.
  void Read(const std::string& output) {
    double value = 0, stages[3] = {};
    const int read =
        std::sscanf(output.c_str(), "%lf %lf %lf %lf", &value, &stages[0], &stages[1], &stages[2]);
    if (read >= 1) first_frame.push_back(value);
    std::vector<double>* lists[] = {&application, &saver_form, &setup_form};
    // `read` counts the first-frame time too, so stage n is present only when n + 1 is below it:
    // the saver's four numbers fill all three lists, the bare child's single one none.
    for (int stage = 0; stage < 3 && stage + 1 < read; ++stage)
      lists[stage]->push_back(stages[stage]);
  }
};

}  // namespace

void SaverStartChild() {
  auto& application = velmora::winui::Application::Instance();
  application.Initialize();
  application.SetTitle("Velmora");
  const double started = SecondsSinceProcessStart();
  velmora::saver::SaverForm* form = application.CreateForm<velmora::saver::SaverForm>();
  const double saver_form = SecondsSinceProcessStart();
  // The form itself isn't used here; it is made so that its cost falls within the time to the
  // first frame.
  application.CreateForm<velmora::setup::SetupForm>();
  const double setup_form = SecondsSinceProcessStart();
  form->PrimaryClock->Display().SetFullScreen(false);
  // The first frame the loop's wait lets go is the first present: windowed, it copies at once.
  const auto frame = form->FrameTimer.OnTimer;
  // Wraps the form's own handler, so the clock is read once a real frame has returned. The process
  // ends inside this first call, so one child gives exactly one line.
  form->FrameTimer.OnTimer = [=](int lag) {
    frame(lag);
    std::printf("%.6f %.6f %.6f %.6f\n", SecondsSinceProcessStart(), started, saver_form,
                setup_form);
    std::fflush(stdout);
    ExitProcess(0);
  };
  application.Run();
  // Reached only if the loop ends before a frame was drawn. Nothing has been printed then, so the
  // parent gets no sample from this child.
  ExitProcess(1);
}

// Prints a time only if every checked step succeeded; after a failure the output is empty and Read
// skips it.
void BareStartChild() {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  const bool shown = PresentOneFrame(OpenBareWindow(width, height), width, height);
  if (shown) std::printf("%.6f\n", SecondsSinceProcessStart());
  std::fflush(stdout);
  ExitProcess(shown ? 0 : 1);
}

void MeasureStartUp(int rounds) {
  StartTimes saver, bare;
  for (int round = 0; round < rounds; ++round) {
    // The two kinds alternate, so a slow spell of the machine tends to fall on both and not on one
    // side of the ratio.
    saver.Read(RunThisProgram("--start saver"));
    bare.Read(RunThisProgram("--start bare"));
  }
  const double saver_start = Median(saver.first_frame), bare_start = Median(bare.first_frame);
  std::printf("%-48s %9s\n", "start to first presented frame (median of 5)", "ms");
  std::printf("%-48s %9.1f\n", "saver, windowed", saver_start * 1000);
  std::printf("%-48s %9.1f\n", "  of which: to the application set up",
              Median(saver.application) * 1000);
  std::printf("%-48s %9.1f\n", "  to the saver's form made", Median(saver.saver_form) * 1000);
  std::printf("%-48s %9.1f\n", "  to the setup form made", Median(saver.setup_form) * 1000);
  std::printf("%-48s %9.1f\n", "bare DirectDraw window, one frame", bare_start * 1000);
  // The median is 0 when no bare child gave a time, and the ratio is then printed as 0. Otherwise
  // 0.6 s against 0.2 s prints 3.000.
  std::printf("%-48s %9.3f\n", "saver / bare", bare_start > 0 ? saver_start / bare_start : 0);
}

}  // namespace saver_costs

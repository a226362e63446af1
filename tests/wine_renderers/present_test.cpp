// What Wine's two Direct3D renderers show of a DirectDraw program that presents the way the
// saver's display does, depending on the window its clipper follows and on whether the top-level
// window cuts a covering child out of its region: the reasons behind the display's set-up. Each
// case runs the probe beside this executable in a process of its own, after switching this test's
// Wine prefix to the renderer (Wine reads the switch when a process loads its Direct3D layer).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "wine_renderers/present_outcome.h"

namespace {

using present_probe::PresentOutcome;

enum class Renderer { Default, Gdi };

void UseRenderer(Renderer renderer) {
  const wchar_t key[] = L"Software\\Wine\\Direct3D";
  if (renderer == Renderer::Gdi) {
    const wchar_t gdi[] = L"gdi";
    RegSetKeyValueW(HKEY_CURRENT_USER, key, L"renderer", REG_SZ, gdi, sizeof(gdi));
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"renderer");
  }
}

std::wstring ProbePath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"present_probe.exe";
}

struct ProbeRun {
  bool reported = false;  // the probe looked at the screen, or failed, and said so
  PresentOutcome outcome = PresentOutcome::SetupFailed;
  bool ended = false;  // the process ended by itself, in time
};

// Runs the probe with `arguments` under `renderer`; a probe that does not end is ended here.
ProbeRun RunProbe(Renderer renderer, const std::wstring& arguments) {
  UseRenderer(renderer);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring report =
      std::wstring(temp) + L"present-probe-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
  DeleteFileW(report.c_str());
  const std::wstring program = ProbePath();
  std::wstring command_line = L"\"" + program + L"\" --report=\"" + report + L"\" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  ProbeRun run;
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start the probe: error " << GetLastError();
    return run;
  }
  run.ended = WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
  if (!run.ended) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (FILE* file = _wfopen(report.c_str(), L"r")) {
    int outcome = 0;
    if (std::fscanf(file, "%d", &outcome) == 1) {
      run.reported = true;
      run.outcome = static_cast<PresentOutcome>(outcome);
    }
    std::fclose(file);
  }
  DeleteFileW(report.c_str());
  UseRenderer(Renderer::Default);
  return run;
}

const char* NameOf(PresentOutcome outcome) {
  switch (outcome) {
    case PresentOutcome::FramesShown:
      return "frames shown";
    case PresentOutcome::Black:
      return "black";
    case PresentOutcome::OtherColour:
      return "another colour";
    case PresentOutcome::SurfaceRefused:
      return "back surface refused";
    case PresentOutcome::SetupFailed:
      return "set-up failed";
  }
  return "unknown";
}

struct PresentCase {
  const char* what;
  const wchar_t* arguments;
  PresentOutcome default_renderer;
  PresentOutcome gdi_renderer;
  // Under the default renderer a process that presents through a clipper on a child window has
  // been seen to get stuck: in its exit, while it read the screen, now and then even before its
  // first look. It is then ended here, and a report it did not write is no failure.
  bool default_renderer_may_get_stuck = false;
};

// Every case runs in a borderless maximised window on top; in the window with a system-memory
// back surface unless it says otherwise.
const std::vector<PresentCase> kCases = {
    {"clipper on the top-level window", L"", PresentOutcome::FramesShown,
     PresentOutcome::FramesShown},
    {"clipper on a child window over the client area (the control's former set-up)",
     L"--clipper=child --clip-children", PresentOutcome::Black, PresentOutcome::FramesShown, true},
    {"clipper on the top-level window, which cuts the covering child out of its region",
     L"--child --clip-children", PresentOutcome::Black, PresentOutcome::Black},
    {"as above, the top-level window's WS_CLIPCHILDREN dropped after the cooperative level",
     L"--child --clip-children --drop-clip-children=after", PresentOutcome::Black,
     PresentOutcome::FramesShown},
    {"as above, dropped before the cooperative level (the control's set-up)",
     L"--child --clip-children --drop-clip-children=before", PresentOutcome::FramesShown,
     PresentOutcome::FramesShown},
    {"clipper on the top-level window, back surface in video memory", L"--video-memory",
     PresentOutcome::FramesShown, PresentOutcome::SurfaceRefused},
    {"full screen, flipped over a top-level window that cuts a covering child out of its region",
     L"--full-screen --child --clip-children", PresentOutcome::Black, PresentOutcome::FramesShown},
    {"full screen, WS_CLIPCHILDREN dropped before the cooperative level",
     L"--full-screen --child --clip-children --drop-clip-children=before",
     PresentOutcome::FramesShown, PresentOutcome::FramesShown},
};

TEST(PresentUnderWine, EachRendererShowsWhatTheTableSays) {
  for (const PresentCase& c : kCases) {
    for (const Renderer renderer : {Renderer::Default, Renderer::Gdi}) {
      const bool gdi = renderer == Renderer::Gdi;
      const ProbeRun run = RunProbe(renderer, c.arguments);
      const char* where = gdi ? "GDI renderer: " : "default renderer: ";
      const bool may_get_stuck = !gdi && c.default_renderer_may_get_stuck;
      if (!run.ended) std::printf("%s%s: the probe did not end and was ended\n", where, c.what);
      EXPECT_TRUE(run.ended || may_get_stuck) << where << c.what << ": the probe did not end";
      if (!run.reported && may_get_stuck) continue;
      EXPECT_STREQ(NameOf(run.outcome), NameOf(gdi ? c.gdi_renderer : c.default_renderer))
          << where << c.what;
    }
  }
}

}  // namespace

// Measured run: starts Velmora.scr /s many times and closes each start with one closing input,
// a character key, a mouse click or a move of more than 10 pixels in turn, exactly as the
// saver's end-to-end tests start it and give input. Counts the starts the input did not end,
// per kind, and prints what the saver's input state was for each of them.
//   input_misses.exe --scr=PATH\Velmora.scr [starts, default 210] [seconds to end, default 5]
//                    [ms from the window to the input, default 1500]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/wine_renderer.h"
#include "e2e/saver/saver_fixtures.h"

namespace {

struct Kind {
  const char* name;
  void (*give)(int start);
  int starts = 0;
  int misses = 0;
};

// The character keys that close the saver, one per start in turn.
void GiveKey(int start) {
  switch ((start / 3) % 4) {
    case 0:
      e2e::PressKey(VK_ESCAPE);
      break;
    case 1:
      e2e::PressKey(VK_RETURN);
      break;
    case 2:
      e2e::PressKey(VK_SPACE);
      break;
    default:
      e2e::TypeCharacter(L'a');
  }
}

void GiveClick(int) {
  e2e::ClickMouse(500, 400);
}

void GiveMove(int) {
  e2e::MoveMouseTo(511, 400);
}

double Seconds() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// What decides where input goes: the foreground, the saver thread's active and focus windows,
// the pointer and whether it is shown (the saver hides it once it has handled a mouse message).
std::string InputState(HWND saver) {
  const DWORD thread = GetWindowThreadProcessId(saver, nullptr);
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(thread, &info);
  const auto name = [saver](HWND window) -> std::string {
    if (!window) return "none";
    if (window == saver) return "saver";
    if (GetAncestor(window, GA_ROOT) == saver) return "saver-child";
    wchar_t text[64] = {};
    GetClassNameW(window, text, 64);
    std::string narrow;
    for (const wchar_t* c = text; *c; ++c) narrow += static_cast<char>(*c);
    return "other(" + narrow + ")";
  };
  POINT cursor = {};
  GetCursorPos(&cursor);
  CURSORINFO shown = {};
  shown.cbSize = sizeof(shown);
  GetCursorInfo(&shown);
  const bool pointer_hidden = shown.hCursor == nullptr || (shown.flags & CURSOR_SHOWING) == 0;
  char text[256];
  std::snprintf(text, sizeof(text),
                "foreground=%s active=%s focus=%s pointer=(%ld,%ld) under=%s pointer-%s",
                name(GetForegroundWindow()).c_str(), name(info.hwndActive).c_str(),
                name(info.hwndFocus).c_str(), cursor.x, cursor.y,
                name(WindowFromPoint(cursor)).c_str(), pointer_hidden ? "hidden" : "shown");
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int starts = 210;
  DWORD end_ms = 5000;
  DWORD settle_ms = 1500;
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--", 0) != 0) numbers.push_back(std::atoi(argv[i]));
  if (numbers.size() > 0) starts = numbers[0];
  if (numbers.size() > 1) end_ms = static_cast<DWORD>(numbers[1]) * 1000;
  if (numbers.size() > 2) settle_ms = static_cast<DWORD>(numbers[2]);
  if (e2e::BuiltScrPath().empty() || starts <= 0) {
    std::fprintf(stderr, "usage: input_misses --scr=PATH\\Velmora.scr [starts] [seconds]\n");
    return 2;
  }
  e2e::UseWineGdiRenderer();
  // Wine's debug channels for the savers only (this program's own output stays readable).
  wchar_t channels[256] = {};
  if (GetEnvironmentVariableW(L"VELMORA_SAVER_WINEDEBUG", channels, 256) > 0)
    SetEnvironmentVariableW(L"WINEDEBUG", channels);

  Kind kinds[] = {{"key", GiveKey}, {"click", GiveClick}, {"move > 10 px", GiveMove}};
  std::printf(
      "input misses: %d starts of Velmora.scr /s, input %lu ms after its window is seen; "
      "a miss is a saver still running %lu s after its input\n",
      starts, static_cast<unsigned long>(settle_ms), static_cast<unsigned long>(end_ms / 1000));
  std::fflush(stdout);
  const double begun = Seconds();
  std::vector<double> foreground_delays;
  int not_foreground = 0;
  for (int start = 0; start < starts; ++start) {
    Kind& kind = kinds[start % 3];
    e2e::Sandbox sandbox;
    saver_e2e::WriteSettings(sandbox, {"background=0"});
    // The window's first mouse move is where the pointer already is.
    e2e::MoveMouseTo(500, 400);
    const double launched = Seconds();
    e2e::Process saver(sandbox.ScrPath(), L"/s");
    const HWND window = saver_e2e::WaitForSaverWindow(saver);
    if (!window) {
      std::printf("start %d: no saver window\n", start);
      continue;
    }
    const double shown = Seconds();
    // The same wait as the tests', watching meanwhile when the window becomes the foreground.
    double foreground_after = -1;
    while (Seconds() - shown < settle_ms / 1000.0) {
      if (foreground_after < 0 && GetForegroundWindow() == window)
        foreground_after = Seconds() - shown;
      Sleep(2);
    }
    if (foreground_after < 0 && GetForegroundWindow() == window)
      foreground_after = Seconds() - shown;
    if (foreground_after < 0) {
      ++not_foreground;
    } else {
      foreground_delays.push_back(foreground_after);
    }
    if (!saver.Running()) {
      std::printf("start %d: the saver ended before its input\n", start);
      continue;
    }
    const std::string before = InputState(window);
    const double given = Seconds();
    const DWORD given_tick = GetTickCount();
    kind.give(start);
    ++kind.starts;
    const bool ended = saver.WaitForExit(end_ms);
    if (!ended) {
      ++kind.misses;
      // The tick and the process id in the form of Wine's +timestamp,+pid debug lines.
      std::printf(
          "MISS start %d (%s): window after %.2f s, input %.2f s after the window, "
          "at tick %lu.%03lu, saver process %04lx\n  at input: %s\n  after:    %s\n",
          start, kind.name, shown - launched, given - shown,
          static_cast<unsigned long>(given_tick / 1000),
          static_cast<unsigned long>(given_tick % 1000), static_cast<unsigned long>(saver.Id()),
          before.c_str(), InputState(window).c_str());
      std::fflush(stdout);
    }
    if ((start + 1) % 30 == 0) {
      std::printf("... %d starts, %.0f s\n", start + 1, Seconds() - begun);
      std::fflush(stdout);
    }
  }

  std::printf("\n%-14s %7s %7s %8s\n", "input", "starts", "misses", "missed");
  int total_starts = 0;
  int total_misses = 0;
  for (const Kind& kind : kinds) {
    std::printf("%-14s %7d %7d %7.1f%%\n", kind.name, kind.starts, kind.misses,
                kind.starts ? 100.0 * kind.misses / kind.starts : 0.0);
    total_starts += kind.starts;
    total_misses += kind.misses;
  }
  std::printf("%-14s %7d %7d %7.1f%%\n", "all", total_starts, total_misses,
              total_starts ? 100.0 * total_misses / total_starts : 0.0);
  if (!foreground_delays.empty()) {
    std::sort(foreground_delays.begin(), foreground_delays.end());
    std::printf(
        "window seen -> window in the foreground: median %.0f ms, 95%% %.0f ms, "
        "max %.0f ms; not yet at input: %d of %d\n",
        1000 * foreground_delays[foreground_delays.size() / 2],
        1000 * foreground_delays[foreground_delays.size() * 95 / 100],
        1000 * foreground_delays.back(), not_foreground, total_starts);
  }
  std::printf("%.0f s in all\n", Seconds() - begun);
  return total_misses == 0 && total_starts == starts ? 0 : 1;
}

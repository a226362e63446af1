// Measured run: starts Velmora.scr /s many times and closes each start with one closing input,
// a character key, a mouse click or a move of more than 10 pixels in turn, exactly as the
// saver's end-to-end tests start it and give input. Counts the starts the input did not end,
// per kind, and prints what the saver's input state was for each of them.
//   input_misses.exe --scr=PATH\Velmora.scr [--from-other-window] [starts, default 210]
//                    [seconds to end, default 5] [ms more to wait before the input, default 0]
// --from-other-window: a window of this program is the foreground when each saver starts, as
// the program a person was using.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/run_clock_win.h"
#include "support/wine_renderer_win.h"

namespace {

struct Kind {
  const char* name;
  void (*give)(int start);
  int starts = 0;
  int misses = 0;
};

// Where the pointer lies when each saver starts.
constexpr POINT kRest = {500, 400};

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
  e2e::ClickMouse(kRest.x, kRest.y);
}

void GiveMove(int) {
  saver_e2e::MoveFromRest(kRest, kRest.x + 11, kRest.y);
}

// What decides where input goes: the foreground, the saver thread's active and focus windows,
// and the window under the pointer.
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
  char text[256];
  std::snprintf(text, sizeof(text), "foreground=%s active=%s focus=%s pointer=(%ld,%ld) under=%s",
                name(GetForegroundWindow()).c_str(), name(info.hwndActive).c_str(),
                name(info.hwndFocus).c_str(), cursor.x, cursor.y,
                name(WindowFromPoint(cursor)).c_str());
  return text;
}

// A plain window of this program, shown and made the foreground.
HWND ShowOtherWindow() {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"VelmoraInputRunOther";
  RegisterClassW(&window_class);
  HWND other =
      CreateWindowExW(0, window_class.lpszClassName, L"Other program", WS_OVERLAPPEDWINDOW, 50, 50,
                      300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(other, SW_SHOW);
  SetForegroundWindow(other);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  return other;
}

struct Options {
  int starts = 210;
  DWORD end_ms = 5000;
  DWORD settle_ms = 0;
  bool from_other_window = false;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--from-other-window") options.from_other_window = true;
    if (argument.rfind("--", 0) != 0) numbers.push_back(std::atoi(argument.c_str()));
  }
  if (numbers.size() > 0) options.starts = numbers[0];
  if (numbers.size() > 1) options.end_ms = static_cast<DWORD>(numbers[1]) * 1000;
  if (numbers.size() > 2) options.settle_ms = static_cast<DWORD>(numbers[2]);
  return options;
}

// How long each start took to take input, and the starts that never did.
struct Readiness {
  std::vector<double> delays;
  int never = 0;
};

// One start of the saver, closed by `kind`'s input; a miss is printed with the input state.
void RunStart(int start, Kind& kind, const Options& options, Readiness& readiness) {
  e2e::MoveMouseTo(kRest.x, kRest.y);
  const HWND other = options.from_other_window ? ShowOtherWindow() : nullptr;
  const double launched = test_support::CounterSeconds();
  const saver_e2e::FreshSaver fresh;
  const e2e::Process& saver = fresh.process;
  const HWND window = saver_e2e::WaitForSaverWindow(saver);
  if (other) DestroyWindow(other);
  if (!window) {
    ++readiness.never;
    const std::vector<HWND> shown = saver.Windows();
    std::printf("NOT READY start %d: %s\n", start,
                shown.empty() ? "no window" : InputState(shown.front()).c_str());
    std::fflush(stdout);
    return;
  }
  const double ready = test_support::CounterSeconds();
  readiness.delays.push_back(ready - launched);
  Sleep(options.settle_ms);
  if (!saver.Running()) {
    std::printf("start %d: the saver ended before its input\n", start);
    return;
  }
  const std::string before = InputState(window);
  const double given = test_support::CounterSeconds();
  const DWORD given_tick = GetTickCount();
  kind.give(start);
  ++kind.starts;
  if (saver.WaitForExit(options.end_ms)) return;
  ++kind.misses;
  // The tick and the process id in the form of Wine's +timestamp,+pid debug lines.
  std::printf(
      "MISS start %d (%s): ready after %.2f s, input %.2f s after that, at tick "
      "%lu.%03lu, saver process %04lx\n  at input: %s\n  after:    %s\n",
      start, kind.name, ready - launched, given - ready,
      static_cast<unsigned long>(given_tick / 1000), static_cast<unsigned long>(given_tick % 1000),
      static_cast<unsigned long>(saver.Id()), before.c_str(), InputState(window).c_str());
  std::fflush(stdout);
}

// The table of misses per kind, and how soon the savers took input; the program's exit code.
int PrintSummary(const std::vector<Kind>& kinds, Readiness& readiness, int starts) {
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
  std::vector<double>& delays = readiness.delays;
  if (!delays.empty()) {
    std::sort(delays.begin(), delays.end());
    std::printf("start -> ready for input: median %.2f s, 95%% %.2f s, max %.2f s\n",
                delays[delays.size() / 2], delays[delays.size() * 95 / 100], delays.back());
  }
  if (readiness.never > 0) std::printf("NOT READY: %d starts never took input\n", readiness.never);
  return total_misses == 0 && readiness.never == 0 && total_starts == starts ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  if (e2e::BuiltScrPath().empty() || options.starts <= 0) {
    std::fprintf(stderr,
                 "usage: input_misses --scr=PATH\\Velmora.scr [--from-other-window] [starts] "
                 "[seconds] [ms]\n");
    return 2;
  }
  test_support::UseWineGdiRenderer();
  // Wine's debug channels for the savers only (this program's own output stays readable).
  wchar_t channels[256] = {};
  if (GetEnvironmentVariableW(L"VELMORA_SAVER_WINEDEBUG", channels, 256) > 0)
    SetEnvironmentVariableW(L"WINEDEBUG", channels);

  std::vector<Kind> kinds = {{"key", GiveKey}, {"click", GiveClick}, {"move > 10 px", GiveMove}};
  std::printf(
      "input misses: %d starts of Velmora.scr /s%s, input %lu ms after the saver is ready; a miss "
      "is a saver still running %lu s after its input\n",
      options.starts, options.from_other_window ? " from another program's window" : "",
      static_cast<unsigned long>(options.settle_ms),
      static_cast<unsigned long>(options.end_ms / 1000));
  std::fflush(stdout);
  const double begun = test_support::CounterSeconds();
  Readiness readiness;
  for (int start = 0; start < options.starts; ++start) {
    RunStart(start, kinds[start % 3], options, readiness);
    if ((start + 1) % 30 == 0) {
      std::printf("... %d starts, %.0f s\n", start + 1, test_support::CounterSeconds() - begun);
      std::fflush(stdout);
    }
  }
  const int result = PrintSummary(kinds, readiness, options.starts);
  std::printf("%.0f s in all\n", test_support::CounterSeconds() - begun);
  return result;
}

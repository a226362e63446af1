// Soak run: Velmora.scr /s full screen for many minutes while this program takes the foreground
// now and then (which loses the saver's exclusive surfaces); prints the saver's memory, GDI and
// USER objects and handles each minute and fails when they grew past the first minute's figures.
//   soak_saver.exe PATH\Velmora.scr [minutes, default 10] [seconds between losses, default 20]
#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/bitmap_writer.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "support/wine_renderer_win.h"

namespace {

struct Figures {
  double private_mb = 0;
  double working_set_mb = 0;
  DWORD gdi_objects = 0;
  DWORD user_objects = 0;
  DWORD handles = 0;
  // Wine leaves the private bytes and the object and handle counts of another process at 0,
  // so the run also reads the saver's Linux process through Wine's Z: drive.
  double linux_anon_mb = 0;
  int linux_fds = 0;
};

// What may grow between the first minute and the last before the run counts as a leak.
constexpr double kMemoryToleranceMb = 4.0;
constexpr DWORD kGdiTolerance = 8;
constexpr DWORD kUserTolerance = 8;
constexpr DWORD kHandleTolerance = 16;

std::string ReadWholeFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
    text.append(buffer, read);
  CloseHandle(file);
  return text;
}

// The /proc folder of the Linux process whose command line holds `marker`; empty if none.
std::wstring FindLinuxProcess(const std::string& marker) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
  if (search == INVALID_HANDLE_VALUE) return L"";
  std::wstring result;
  do {
    const std::wstring name = found.cFileName;
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
    const std::wstring folder = L"Z:\\proc\\" + name;
    std::string command = ReadWholeFile(folder + L"\\cmdline");
    for (char& c : command)
      if (c == '\0') c = ' ';
    if (command.find(marker) != std::string::npos &&
        command.find("soak_saver") == std::string::npos) {
      result = folder;
      break;
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return result;
}

void MeasureLinuxProcess(const std::wstring& folder, Figures& figures) {
  if (folder.empty()) return;
  const std::string status = ReadWholeFile(folder + L"\\status");
  const size_t at = status.find("RssAnon:");
  if (at != std::string::npos) figures.linux_anon_mb = std::atof(status.c_str() + at + 8) / 1024.0;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\fd\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (found.cFileName[0] != L'.') ++figures.linux_fds;
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

Figures Measure(HANDLE process) {
  Figures figures;
  PROCESS_MEMORY_COUNTERS_EX memory = {};
  memory.cb = sizeof(memory);
  if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof(memory))) {
    figures.private_mb = static_cast<double>(memory.PrivateUsage) / (1024.0 * 1024.0);
    figures.working_set_mb = static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
  }
  figures.gdi_objects = GetGuiResources(process, GR_GDIOBJECTS);
  figures.user_objects = GetGuiResources(process, GR_USEROBJECTS);
  GetProcessHandleCount(process, &figures.handles);
  return figures;
}

Figures Measure(HANDLE process, const std::wstring& linux_folder) {
  Figures figures = Measure(process);
  MeasureLinuxProcess(linux_folder, figures);
  return figures;
}

// A picture of `width` x `height` in `inner`, with a one-pixel rim in `rim`.
std::string BitmapFile(int width, int height, COLORREF inner, COLORREF rim) {
  const auto rgb = [](COLORREF c) {
    return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 |
           GetBValue(c);
  };
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      pixels.push_back(rgb(edge ? rim : inner));
    }
  const std::vector<uint8_t> bytes = test_support::BitmapFileBytes(width, height, pixels);
  return std::string(bytes.begin(), bytes.end());
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// A folder with a copy of the saver, full screen with the read-out, a drifting background and
// a full set of pictures, so every restore reloads all of them.
std::wstring MakeSandbox(const std::wstring& scr) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder =
      std::wstring(temp) + L"velmora_soak_" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW((folder + L"\\pict").c_str(), nullptr);
  if (!CopyFileW(scr.c_str(), (folder + L"\\Velmora.scr").c_str(), FALSE)) return L"";
  WriteFileBytes(folder + L"\\Velmora.ini",
                 "[SETTINGS]\r\nfullscreen=1\r\nfps=1\r\nbackground=1\r\nbg_move=1\r\n"
                 "pictures=1\r\n");
  WriteFileBytes(folder + L"\\pict\\bg.bmp", BitmapFile(64, 64, RGB(16, 32, 64), RGB(40, 60, 90)));
  WriteFileBytes(folder + L"\\pict\\s.bmp", BitmapFile(5, 5, RGB(0, 255, 0), RGB(0, 0, 0)));
  WriteFileBytes(folder + L"\\pict\\m.bmp", BitmapFile(6, 6, RGB(255, 255, 0), RGB(0, 0, 0)));
  WriteFileBytes(folder + L"\\pict\\h.bmp", BitmapFile(7, 7, RGB(255, 0, 0), RGB(0, 0, 0)));
  for (int n = 0; n <= 12; ++n)
    WriteFileBytes(folder + L"\\pict\\" + std::to_wstring(n) + L".bmp",
                   BitmapFile(12, 12, RGB(255, 255, 255), RGB(0, 128, 255)));
  return folder;
}

HWND SaverWindow(DWORD process_id) {
  struct Search {
    DWORD id;
    HWND found;
  } search{process_id, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s->id || !IsWindowVisible(window)) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool MessageBoxShown(DWORD process_id) {
  bool shown = false;
  for (HWND window = FindWindowW(L"#32770", nullptr); window;
       window = FindWindowExW(nullptr, window, L"#32770", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process_id && IsWindowVisible(window)) shown = true;
  }
  return shown;
}

// The foreground goes to a window of this program for a moment, then back to the saver.
void TakeForegroundBriefly(HWND saver) {
  test_support::ForegroundThief other;
  test_support::PumpFor(1500);
  other.GiveBack(saver);
}

void PrintRow(const char* label, const Figures& f, int losses) {
  std::printf("%-8s %10.1f %10.1f %6lu %6lu %8lu %12.1f %10d %7d\n", label, f.private_mb,
              f.working_set_mb, static_cast<unsigned long>(f.gdi_objects),
              static_cast<unsigned long>(f.user_objects), static_cast<unsigned long>(f.handles),
              f.linux_anon_mb, f.linux_fds, losses);
  std::fflush(stdout);
}

// Prints what grew between the first minute and the last; true when any figure grew past its
// tolerance.
bool GrewPastTolerance(const Figures& first_minute, const Figures& last) {
  const bool grew = last.private_mb > first_minute.private_mb + kMemoryToleranceMb ||
                    last.working_set_mb > first_minute.working_set_mb + kMemoryToleranceMb ||
                    last.gdi_objects > first_minute.gdi_objects + kGdiTolerance ||
                    last.user_objects > first_minute.user_objects + kUserTolerance ||
                    last.handles > first_minute.handles + kHandleTolerance ||
                    last.linux_anon_mb > first_minute.linux_anon_mb + kMemoryToleranceMb ||
                    last.linux_fds > first_minute.linux_fds + static_cast<int>(kHandleTolerance);
  std::printf(
      "growth since minute 1: private %+.1f MB, working set %+.1f MB, GDI %+ld, "
      "USER %+ld, handles %+ld, Linux anon %+.1f MB, Linux fds %+d\n",
      last.private_mb - first_minute.private_mb, last.working_set_mb - first_minute.working_set_mb,
      static_cast<long>(last.gdi_objects) - static_cast<long>(first_minute.gdi_objects),
      static_cast<long>(last.user_objects) - static_cast<long>(first_minute.user_objects),
      static_cast<long>(last.handles) - static_cast<long>(first_minute.handles),
      last.linux_anon_mb - first_minute.linux_anon_mb, last.linux_fds - first_minute.linux_fds);
  return grew;
}

// Serves messages until `until` (a tick count), taking the foreground from the saver when the
// next loss is due; false, with the reason printed, when the saver ended or showed a message box.
bool WatchUntil(DWORD until, const PROCESS_INFORMATION& info, HWND saver, int minute,
                int loss_every_s, DWORD& next_loss, int& losses) {
  while (static_cast<LONG>(until - GetTickCount()) > 0) {
    test_support::PumpFor(250);
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) {
      std::printf("the saver ended during minute %d\n", minute);
      return false;
    }
    if (MessageBoxShown(info.dwProcessId)) {
      std::printf("the saver showed a message box during minute %d\n", minute);
      return false;
    }
    if (loss_every_s > 0 && static_cast<LONG>(GetTickCount() - next_loss) >= 0) {
      TakeForegroundBriefly(saver);
      ++losses;
      next_loss += static_cast<DWORD>(loss_every_s) * 1000;
    }
  }
  return true;
}

// Starts Velmora.scr /s from `folder` and waits for its window; nullptr, with the reason printed,
// when it does not start or shows none.
HWND StartSaver(const std::wstring& folder, PROCESS_INFORMATION& info) {
  // The pointer rests where the saver finds it, so its first mouse move is no move at all.
  SetCursorPos(400, 300);
  std::wstring command = L"\"" + folder + L"\\Velmora.scr\" /s";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &info)) {
    std::fprintf(stderr, "cannot start the saver (%lu)\n", GetLastError());
    return nullptr;
  }
  HWND saver = nullptr;
  for (int i = 0; i < 300 && !saver; ++i) {
    test_support::PumpFor(100);
    saver = SaverWindow(info.dwProcessId);
  }
  if (!saver) std::fprintf(stderr, "the saver showed no window\n");
  return saver;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: soak_saver PATH\\Velmora.scr [minutes] [seconds between losses]\n");
    return 2;
  }
  const std::string scr_narrow = argv[1];
  const std::wstring scr(scr_narrow.begin(), scr_narrow.end());
  const int minutes = argc > 2 ? std::atoi(argv[2]) : 10;
  const int loss_every_s = argc > 3 ? std::atoi(argv[3]) : 20;

  // Wine's GDI renderer, as the end-to-end runs use, so frames reach the virtual desktop.
  test_support::UseWineGdiRenderer();

  const std::wstring folder = MakeSandbox(scr);
  if (folder.empty()) {
    std::fprintf(stderr, "cannot copy %s\n", scr_narrow.c_str());
    return 2;
  }
  PROCESS_INFORMATION info = {};
  const HWND saver = StartSaver(folder, info);
  if (!saver) {
    if (!info.hProcess) return 2;
    TerminateProcess(info.hProcess, 1);
    return 1;
  }

  std::printf("soak: %d minutes, foreground taken every %d s\n", minutes, loss_every_s);
  const std::wstring linux_folder =
      FindLinuxProcess("velmora_soak_" + std::to_string(GetCurrentProcessId()));
  std::printf("%-8s %10s %10s %6s %6s %8s %12s %10s %7s\n", "minute", "private MB", "working MB",
              "GDI", "USER", "handles", "Linux anon MB", "Linux fds", "losses");
  const Figures start = Measure(info.hProcess, linux_folder);
  PrintRow("start", start, 0);
  Figures first_minute, last;
  int losses = 0;
  bool failed = false;
  const DWORD begun = GetTickCount();
  DWORD next_loss = begun + static_cast<DWORD>(loss_every_s) * 1000;
  for (int minute = 1; minute <= minutes && !failed; ++minute) {
    const DWORD minute_end = begun + static_cast<DWORD>(minute) * 60000;
    if (!WatchUntil(minute_end, info, saver, minute, loss_every_s, next_loss, losses)) {
      failed = true;
      break;
    }
    last = Measure(info.hProcess, linux_folder);
    if (minute == 1) first_minute = last;
    PrintRow(std::to_string(minute).c_str(), last, losses);
  }

  if (!failed && minutes > 1 && GrewPastTolerance(first_minute, last)) {
    std::printf("FAIL: the saver grew past the tolerance\n");
    failed = true;
  }
  TerminateProcess(info.hProcess, 0);
  WaitForSingleObject(info.hProcess, 5000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  std::printf(failed ? "soak failed\n" : "soak passed\n");
  return failed ? 1 : 0;
}

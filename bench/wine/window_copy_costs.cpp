// Measured run: what copying parts of a frame into a window through GDI (SetDIBitsToDevice, as a
// windowed frame's changed parts reach the screen) costs this process and the X server, by the
// parts' count, size and spread, and with something after each part that might make Wine show it
// on its own (GdiFlush, a new device context, a look for a message): whether the X server's time
// follows the pixels copied, the copies, or the box around all of a frame's parts.
//   window_copy_costs.exe [seconds a case, default 6] [WIDTHxHEIGHT, default the primary monitor]
// Frames are paced at 60 a second, as the saver's are; each case prints its CPU and the X
// server's, in milliseconds a frame.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/host_process_win.h"
#include "support/message_pump_win.h"
#include "support/run_clock_win.h"

namespace {

struct Box {
  int x, y, width, height;
};

// What comes after each box's copy: nothing, GdiFlush, the window's device context given back and
// taken again, or a look for a message that never comes (Wine shows a window's drawing on the
// screen when its thread finds no message waiting).
enum class After { Nothing, GdiFlush, NewDc, PeekMessage };

struct Case {
  const char* name;
  std::vector<Box> boxes;
  After after = After::Nothing;
};

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

// `count` boxes of side `side` on a circle of `radius` around the middle of the window, as a
// clock's numerals lie.
std::vector<Box> OnCircle(int count, int side, int radius, int width, int height) {
  std::vector<Box> boxes;
  for (int i = 0; i < count; ++i) {
    const double angle = 6.283185307179586 * i / count;
    boxes.push_back({width / 2 + static_cast<int>(radius * std::sin(angle)) - side / 2,
                     height / 2 - static_cast<int>(radius * std::cos(angle)) - side / 2, side,
                     side});
  }
  return boxes;
}

// `side` x `side` boxes of `size` pixels touching each other, the first at (left, top).
std::vector<Box> Grid(int side, int size, int left, int top) {
  std::vector<Box> boxes;
  for (int i = 0; i < side * side; ++i)
    boxes.push_back({left + size * (i % side), top + size * (i / side), size, size});
  return boxes;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 6;
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  for (int i = 1; i < argc; ++i) {
    if (std::strchr(argv[i], 'x')) {
      std::sscanf(argv[i], "%dx%d", &width, &height);
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProcedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"WindowCopyCosts";
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassW(&window_class);
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"WindowCopyCosts", L"copy costs", WS_POPUP, 0, 0,
                                width, height, nullptr, nullptr, window_class.hInstance, nullptr);
  ShowWindow(window, SW_SHOW);
  test_support::PumpFor(500);

  // A top-down 32-bit frame of the window's size, as the saver's back surface lies in memory.
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);

  const int middle_x = width / 2, middle_y = height / 2;
  std::vector<Case> cases = {
      {"nothing copied", {}},
      {"1 box 100 x 100", {{middle_x, middle_y, 100, 100}}},
      {"1 box 200 x 200", {{middle_x, middle_y, 200, 200}}},
      {"1 box 400 x 400", {{middle_x - 200, middle_y - 200, 400, 400}}},
      {"1 box 800 x 800", {{middle_x - 400, middle_y - 400, 800, 800}}},
      {"4 boxes 100 x 100, touching (200 x 200)",
       {{middle_x, middle_y, 100, 100},
        {middle_x + 100, middle_y, 100, 100},
        {middle_x, middle_y + 100, 100, 100},
        {middle_x + 100, middle_y + 100, 100, 100}}},
      {"16 boxes 100 x 100, touching (400 x 400)", Grid(4, 100, middle_x - 200, middle_y - 200)},
      {"2 boxes 100 x 100, 800 apart",
       {{middle_x - 400, middle_y - 400, 100, 100}, {middle_x + 300, middle_y + 300, 100, 100}}},
      {"2 boxes 100 x 100, 800 apart, GdiFlush after each",
       {{middle_x - 400, middle_y - 400, 100, 100}, {middle_x + 300, middle_y + 300, 100, 100}},
       After::GdiFlush},
      {"2 boxes 100 x 100, 800 apart, new DC each",
       {{middle_x - 400, middle_y - 400, 100, 100}, {middle_x + 300, middle_y + 300, 100, 100}},
       After::NewDc},
      {"2 boxes 100 x 100, 800 apart, message look after each",
       {{middle_x - 400, middle_y - 400, 100, 100}, {middle_x + 300, middle_y + 300, 100, 100}},
       After::PeekMessage},
      {"8 boxes 60 x 60 on a circle of radius 200", OnCircle(8, 60, 200, width, height)},
      {"8 boxes 60 x 60 on a circle of radius 200, message look after each",
       OnCircle(8, 60, 200, width, height), After::PeekMessage},
      {"8 boxes 120 x 120 on a circle of radius 400", OnCircle(8, 120, 400, width, height)},
      {"8 boxes 120 x 120 on a circle of radius 400, message look after each",
       OnCircle(8, 120, 400, width, height), After::PeekMessage},
      {"16 boxes 20 x 20 on a circle of radius 200", OnCircle(16, 20, 200, width, height)},
      {"16 boxes 20 x 20 on a circle of radius 200, message look after each",
       OnCircle(16, 20, 200, width, height), After::PeekMessage},
  };

  std::printf("window %d x %d, %.0f s a case, frames paced at 60 a second\n", width, height,
              seconds);
  std::printf("%-58s %7s %7s %9s %9s\n", "case", "frames", "pixels", "own ms/f", "X ms/f");
  uint32_t shade = 0;
  for (const Case& each : cases) {
    double pixels_a_frame = 0;
    for (const Box& box : each.boxes) pixels_a_frame += static_cast<double>(box.width) * box.height;
    long frames = 0;
    const double start = test_support::CounterSeconds();
    const double cpu_start = test_support::CpuSeconds();
    const std::optional<double> x_start = test_support::XServerCpuSeconds();
    double next = start;
    while (test_support::CounterSeconds() - start < seconds) {
      test_support::PumpWaitingMessages();
      // New pixels each frame, so that nothing could pass a copy by as unchanged.
      ++shade;
      for (const Box& box : each.boxes) {
        for (int y = box.y; y < box.y + box.height; ++y)
          std::fill_n(&pixels[static_cast<size_t>(y) * width + box.x], box.width,
                      shade * 0x010203u);
      }
      HDC dc = GetDC(window);
      for (const Box& box : each.boxes) {
        SetDIBitsToDevice(dc, box.x, box.y, box.width, box.height, box.x,
                          height - box.y - box.height, 0, height, pixels.data(), &info,
                          DIB_RGB_COLORS);
        switch (each.after) {
          case After::Nothing:
            break;
          case After::GdiFlush:
            GdiFlush();
            break;
          case After::NewDc:
            ReleaseDC(window, dc);
            dc = GetDC(window);
            break;
          case After::PeekMessage: {
            MSG message;
            PeekMessageW(&message, nullptr, WM_USER + 0x7F00, WM_USER + 0x7F00, PM_NOREMOVE);
            break;
          }
        }
      }
      ReleaseDC(window, dc);
      ++frames;
      next += 1.0 / 60;
      const double wait = next - test_support::CounterSeconds();
      if (wait > 0) Sleep(static_cast<DWORD>(wait * 1000));
    }
    const double cpu = test_support::CpuSeconds() - cpu_start;
    const std::optional<double> x_end = test_support::XServerCpuSeconds();
    std::printf("%-58s %7ld %7.0f %9.3f %9.3f\n", each.name, frames, pixels_a_frame,
                cpu * 1000 / frames, x_start && x_end ? (*x_end - *x_start) * 1000 / frames : -1.0);
    std::fflush(stdout);
  }
  DestroyWindow(window);
  return 0;
}

// The smallest DirectDraw 7 program that presents the way the saver's display does. In the
// window: a borderless maximised window on top, a clipper on a window, an off-screen back surface
// filled and written on through its DC, then blitted stretched to the primary surface at the
// window's screen rectangle after the vertical blank, frame after frame. Full screen: exclusive
// 800 x 600 x 16 with a flip chain of one back buffer, filled, written on and flipped. What the
// screen showed (present_outcome.h) goes to the --report file at each look and before the
// program cleans up, and is its exit code.
//   present_probe --report=FILE [--full-screen] [--child] [--clipper=top|child]
//                 [--clip-children] [--drop-clip-children=before|after] [--video-memory]
// --child puts a child window over the top-level window's client area (--clipper=child implies
// it); --clip-children makes the top-level window with WS_CLIPCHILDREN, and --drop-clip-children
// takes that style away before or after the cooperative level is set.
#include <initguid.h>  // defines IID_IDirectDraw7 in this program
#include <windows.h>

#include <ddraw.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "wine_renderers/present_outcome.h"

namespace {

using present_probe::PresentOutcome;

struct Options {
  bool full_screen = false;
  bool child = false;
  bool clipper_on_child = false;
  bool clip_children = false;
  std::string_view drop_clip_children;  // "", "before" or "after"
  bool video_memory = false;
  std::string report;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::string_view value = argument.substr(argument.find('=') + 1);
    if (argument == "--full-screen") options.full_screen = true;
    if (argument == "--child") options.child = true;
    if (argument == "--clipper=child") options.clipper_on_child = options.child = true;
    if (argument == "--clip-children") options.clip_children = true;
    if (argument.starts_with("--drop-clip-children=")) options.drop_clip_children = value;
    if (argument == "--video-memory") options.video_memory = true;
    if (argument.starts_with("--report=")) options.report = value;
  }
  return options;
}

void DropClipChildren(HWND window) {
  SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) & ~WS_CLIPCHILDREN);
}

PresentOutcome Fail(const char* step, HRESULT result) {
  std::fprintf(stderr, "present_probe: %s failed: 0x%08lx\n", step,
               static_cast<unsigned long>(result));
  return PresentOutcome::SetupFailed;
}

// The fill colour in the surface's own pixel format: the green of (0, 200, 0).
DWORD GreenIn(IDirectDrawSurface7* surface) {
  DDPIXELFORMAT format = {};
  format.dwSize = sizeof(format);
  surface->GetPixelFormat(&format);
  const DWORD mask = format.dwGBitMask;
  if (mask == 0) return 0;
  DWORD shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  return ((200 * (mask >> shift) / 255) << shift) & mask;
}

// What a person sees of the window's area: a grid of points across it, read from the screen.
PresentOutcome LookAtScreen(const RECT& area) {
  HDC screen = GetDC(nullptr);
  int green = 0;
  int black = 0;
  int points = 0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const COLORREF pixel = GetPixel(screen, area.left + (area.right - area.left) * i / 4,
                                      area.top + (area.bottom - area.top) * j / 4);
      ++points;
      if (GetRValue(pixel) == 0 && GetGValue(pixel) >= 190 && GetBValue(pixel) == 0) ++green;
      if (pixel == RGB(0, 0, 0)) ++black;
    }
  }
  ReleaseDC(nullptr, screen);
  if (green == points) return PresentOutcome::FramesShown;
  if (black == points) return PresentOutcome::Black;
  return PresentOutcome::OtherColour;
}

void Report(const std::string& path, PresentOutcome outcome) {
  if (FILE* report = std::fopen(path.c_str(), "w")) {
    std::fprintf(report, "%d\n", static_cast<int>(outcome));
    std::fclose(report);
  }
}

// The windows and DirectDraw objects of one run; they go when it goes.
class Probe {
 public:
  explicit Probe(const Options& options) : options_(options) {}
  ~Probe() {
    if (back_) back_->Release();
    if (clipper_) clipper_->Release();
    if (primary_) primary_->Release();
    if (device_ && exclusive_) {
      device_->RestoreDisplayMode();
      device_->SetCooperativeLevel(top_, DDSCL_NORMAL);
    }
    if (device_) device_->Release();
    if (top_) DestroyWindow(top_);
  }

  PresentOutcome Run() {
    if (!MakeWindows()) return Fail("CreateWindowExW", HRESULT_FROM_WIN32(GetLastError()));
    HRESULT result =
        DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&device_), IID_IDirectDraw7, nullptr);
    if (FAILED(result)) return Fail("DirectDrawCreateEx", result);
    if (options_.drop_clip_children == "before") DropClipChildren(top_);
    if (options_.full_screen) return RunFullScreen();
    result = device_->SetCooperativeLevel(top_, DDSCL_NORMAL);
    if (FAILED(result)) return Fail("SetCooperativeLevel", result);
    if (options_.drop_clip_children == "after") DropClipChildren(top_);

    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    result = device_->CreateSurface(&desc, &primary_, nullptr);
    if (FAILED(result)) return Fail("CreateSurface (primary)", result);
    result = device_->CreateClipper(0, &clipper_, nullptr);
    if (FAILED(result)) return Fail("CreateClipper", result);
    result = clipper_->SetHWnd(0, options_.clipper_on_child ? surface_window_ : top_);
    if (FAILED(result)) return Fail("SetHWnd", result);
    result = primary_->SetClipper(clipper_);
    if (FAILED(result)) return Fail("SetClipper", result);

    RECT client = {};
    GetClientRect(surface_window_, &client);
    desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN |
                          (options_.video_memory ? DDSCAPS_VIDEOMEMORY : DDSCAPS_SYSTEMMEMORY);
    desc.dwWidth = static_cast<DWORD>(client.right);
    desc.dwHeight = static_cast<DWORD>(client.bottom);
    result = device_->CreateSurface(&desc, &back_, nullptr);
    if (FAILED(result)) {
      Fail("CreateSurface (back)", result);
      return PresentOutcome::SurfaceRefused;
    }
    return PresentFrames();
  }

 private:
  PresentOutcome RunFullScreen() {
    HRESULT result =
        device_->SetCooperativeLevel(top_, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT);
    if (FAILED(result)) return Fail("SetCooperativeLevel", result);
    exclusive_ = true;
    result = device_->SetDisplayMode(800, 600, 16, 0, 0);
    if (FAILED(result)) return Fail("SetDisplayMode", result);
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    result = device_->CreateSurface(&desc, &primary_, nullptr);
    if (FAILED(result)) return Fail("CreateSurface (flip chain)", result);
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    result = primary_->GetAttachedSurface(&caps, &back_);
    if (FAILED(result)) return Fail("GetAttachedSurface", result);
    return PresentFrames();
  }

  bool MakeWindows() {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = L"PresentProbeWindow";
    RegisterClassW(&window_class);
    const DWORD style = WS_POPUP | WS_MAXIMIZE | (options_.clip_children ? WS_CLIPCHILDREN : 0);
    top_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_APPWINDOW, window_class.lpszClassName,
                           L"Present probe", style, 0, 0, 640, 475, nullptr, nullptr,
                           window_class.hInstance, nullptr);
    if (!top_) return false;
    ShowWindow(top_, SW_SHOWMAXIMIZED);
    UpdateWindow(top_);
    surface_window_ = top_;
    if (!options_.child) return true;
    RECT client = {};
    GetClientRect(top_, &client);
    surface_window_ = CreateWindowExW(
        0, window_class.lpszClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
        client.right, client.bottom, top_, nullptr, window_class.hInstance, nullptr);
    return surface_window_ != nullptr;
  }

  // Frames for a while, then a look at the screen; a second while and look if the first showed
  // nothing. The screen is read rarely: under Wine's default renderer, reading it while frames
  // go through a clipper on a child window can leave the process stuck.
  PresentOutcome PresentFrames() {
    PresentOutcome seen = PresentOutcome::OtherColour;
    for (int look = 0; look < 2 && seen != PresentOutcome::FramesShown; ++look) {
      RECT screen = {};
      const DWORD start = GetTickCount();
      while (GetTickCount() - start < 1500) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        DDBLTFX fill = {};
        fill.dwSize = sizeof(fill);
        fill.dwFillColor = GreenIn(back_);
        back_->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill);
        HDC dc = nullptr;
        if (SUCCEEDED(back_->GetDC(&dc))) {
          SetBkMode(dc, TRANSPARENT);
          SetTextColor(dc, RGB(255, 255, 255));
          TextOutW(dc, 4, 4, L"XII", 3);
          back_->ReleaseDC(dc);
        }
        HRESULT result;
        if (exclusive_) {
          screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
          result = primary_->Flip(nullptr, DDFLIP_WAIT);
        } else {
          device_->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
          GetClientRect(surface_window_, &screen);
          MapWindowPoints(surface_window_, nullptr, reinterpret_cast<POINT*>(&screen), 2);
          result = primary_->Blt(&screen, back_, nullptr, DDBLT_WAIT, nullptr);
        }
        if (FAILED(result)) return Fail("present", result);
        Sleep(10);
      }
      seen = LookAtScreen(screen);
      Report(options_.report, seen);
    }
    return seen;
  }

  const Options& options_;
  HWND top_ = nullptr;
  HWND surface_window_ = nullptr;
  IDirectDraw7* device_ = nullptr;
  IDirectDrawSurface7* primary_ = nullptr;
  IDirectDrawClipper* clipper_ = nullptr;
  IDirectDrawSurface7* back_ = nullptr;
  bool exclusive_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  PresentOutcome outcome;
  {
    Probe probe(options);
    outcome = probe.Run();
    Report(options.report, outcome);
  }
  return static_cast<int>(outcome);
}

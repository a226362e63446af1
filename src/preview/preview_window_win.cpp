// The preview window and its message loop: a disabled child over the host's preview window,
// drawn by the preview clock's worker through requests served inside GetMessageA.
#include "preview/preview_window.h"

#include <cstdint>
#include <memory>

#include "base/command_line.h"
#include "base/geometry_win.h"
#include "preview/gdi_canvas_win.h"
#include "preview/preview_handle.h"
#include "preview/preview_window_win.h"
#include "preview/saver_thread_win.h"

namespace velmora::preview {
namespace {

constexpr char kPreviewClass[] = "Zarvic2ScreenSaverPreview";

// One preview per process; both are used on the main thread only.
Rect PreviewRect;
TSaverThread* PreviewThread = nullptr;
HWND PreviewHost = nullptr;
HWND PreviewChild = nullptr;

// A host of another program that ends without closing its windows takes them with its process,
// and ours with them, without a WM_DESTROY for this thread; a look now and then ends the loop.
constexpr UINT kHostCheckMs = 250;

void CALLBACK CheckHost(HWND, UINT, UINT_PTR, DWORD) {
  if (!IsWindow(PreviewHost) || !IsWindow(PreviewChild)) PostQuitMessage(0);
}

}  // namespace

// The one window of the program outside WindowObject: WindowObject's procedure is a Unicode
// one (it reads CREATESTRUCTW and defaults through DefWindowProcW, which would read this ANSI
// window's caption as UTF-16), and it shows an escaping exception in the application's error
// box, while a preview has no application and reports nothing. This procedure needs no object:
// it reaches the preview's two module-level values, and nothing it does can throw.
LRESULT CALLBACK PreviewWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
    case WM_CLOSE:
      PostMessageA(window, WM_QUIT, 0, 0);
      break;
    case WM_PAINT:
      if (PreviewThread) PreviewThread->AddDirtyRect(PreviewRect);
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void RunPreviewOn(HWND host) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA window_class = {};
  window_class.style = CS_PARENTDC;
  window_class.lpfnWndProc = PreviewWndProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = kPreviewClass;
  // ANSI calls serve: the class name, by which the host's side knows this window, and the
  // caption are ASCII that no person reads (a child window shows no caption). Fails harmlessly
  // when the class is already there.
  RegisterClassA(&window_class);

  RECT host_rect = {};
  GetWindowRect(host, &host_rect);
  const Rect host_area = FromRECT(host_rect);
  PreviewRect = RectAt(0, 0, host_area.Width(), host_area.Height());

  HWND child =
      CreateWindowExA(0, kPreviewClass, "Tolvane", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0,
                      PreviewRect.Width(), PreviewRect.Height(), host, nullptr, instance, nullptr);
  // Without the child nothing could end the loop, and its device context would be the
  // whole screen's.
  if (!child) return;

  auto canvas = std::make_unique<GdiCanvas>(GetDC(child));
  PreviewThread = winui::StartThread<TSaverThread>(true, canvas.get(), PreviewRect);
  // However the loop is left, the worker is told to stop before the canvas goes: a draw that
  // it asked for before the stop and that is served after it then paints nothing. The worker
  // frees itself; it may already be gone, so it is not touched again.
  struct StopRequest {
    ~StopRequest() {
      PreviewThread->Terminate();
      PreviewThread = nullptr;
    }
  } stop_request;

  PreviewHost = host;
  PreviewChild = child;
  const UINT_PTR host_check = SetTimer(nullptr, 0, kHostCheckMs, CheckHost);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  KillTimer(nullptr, host_check);
}

void RunPreview() {
  const std::int32_t handle =
      ParsePreviewHandle(velmora::CommandLineArgument(GetCommandLineA(), 2));
  // Window handles keep their meaning in 32 bits and widen with their sign.
  const HWND host = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
  // No window to cover (0 among them): end at once, without drawing on the whole screen.
  if (!IsWindow(host)) return;
  // Nothing is reported in a preview: one that cannot be set up ends quietly.
  try {
    RunPreviewOn(host);
  } catch (...) {
  }
}

}  // namespace velmora::preview

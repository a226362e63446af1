// The preview window and its message loop: a disabled child over the host's preview window,
// drawn by the preview clock's worker through requests served inside GetMessageA.
#include "preview/preview_window.h"

#include <cstdint>
#include <memory>

#include "base/command_line.h"
#include "preview/gdi_canvas_win.h"
#include "preview/preview_handle.h"
#include "preview/preview_window_win.h"
#include "preview/savThr.h"

namespace velmora::preview {
namespace {

constexpr char kPreviewClass[] = "Zarvic2ScreenSaverPreview";

// One preview per process; both are used on the main thread only.
Rect PreviewRect;
TSaverThread* PreviewThread = nullptr;

}  // namespace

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
  // Fails harmlessly when the class is already there.
  RegisterClassA(&window_class);

  RECT host_rect = {};
  GetWindowRect(host, &host_rect);
  PreviewRect = {0, 0, host_rect.right - host_rect.left, host_rect.bottom - host_rect.top};

  HWND child =
      CreateWindowExA(0, kPreviewClass, "Tolvane", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0,
                      PreviewRect.right, PreviewRect.bottom, host, nullptr, instance, nullptr);
  // Without the child nothing could end the loop, and its device context would be the
  // whole screen's.
  if (!child) return;

  auto canvas = std::make_unique<GdiCanvas>(GetDC(child));
  PreviewThread = winui::StartThread<TSaverThread>(true, canvas.get(), PreviewRect);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }

  // The worker frees itself; it may already be gone, so it is not touched again.
  PreviewThread->Terminate();
  PreviewThread = nullptr;
  canvas.reset();
}

}  // namespace velmora::preview

void RunPreview() {
  const std::int32_t handle =
      velmora::preview::ParsePreviewHandle(velmora::CommandLineArgument(GetCommandLineA(), 2));
  // Window handles keep their meaning in 32 bits and widen with their sign.
  const HWND host = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
  // No window to cover (0 among them): end at once, without drawing on the whole screen.
  if (!IsWindow(host)) return;
  velmora::preview::RunPreviewOn(host);
}

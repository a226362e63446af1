// The cover window: placing it, and its input. The form layer paints it black and hides the
// pointer over it, as its style says.
#include "monitors/monitor_cover_win.h"

#include <windowsx.h>

#include "winui/window_class.h"

namespace velmora::monitors {

// Gives a monitor's window its style and place, and turns its messages into handler calls. The
// cover's HandleMessage offers each message to HandOnMonitorInput first and leaves to
// DefaultHandling what that does not answer. The cover holds its own copy of the handlers.
winui::FormStyle MonitorWindowStyle(const Rect& area) {
  winui::FormStyle style;
  style.style = WS_POPUP;
  style.ex_style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  style.client_width = area.Width();
  style.client_height = area.Height();
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  style.hide_pointer = true;
  return style;
}

void PlaceOverMonitor(HWND window, const Rect& area, HWND above) {
  SetWindowPos(window, above ? above : HWND_TOPMOST, area.left, area.top, area.Width(),
               area.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

MonitorCover::MonitorCover(const Rect& area, const CoverInputHandlers& handlers)
    : area_(area), handlers_(handlers) {
  CreateFormWindow(MonitorWindowStyle(area));
}

MonitorCover::~MonitorCover() {
  // Members and the base class go only after this body, so handlers_ is still alive here.
  DestroyBoundWindow();
}

void MonitorCover::Place(const Rect& area, HWND above) {
  // MonitorWindows::Update matches windows to wanted areas by Area(), so the stored area has to
  // follow each move.
  area_ = area;
  PlaceOverMonitor(Handle(), area, above);
}

std::optional<LRESULT> HandOnMonitorInput(HWND window, const CoverInputHandlers& handlers,
                                          UINT message, WPARAM wparam, LPARAM lparam) {
  if (winui::IsMouseButtonDown(message)) {
    if (handlers.OnMouseDown) handlers.OnMouseDown();
    return 0;
  }
  switch (message) {
    case WM_MOUSEACTIVATE:
      // The click still arrives, and closes the saver.
      return MA_NOACTIVATE;
    case WM_CHAR:
      if (handlers.OnKeyPress) handlers.OnKeyPress(static_cast<char32_t>(wparam));
      return 0;
    case WM_MOUSEMOVE:
      HandOnPointerMove(window, handlers, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
  }
  return std::nullopt;
}

void HandOnPointerMove(HWND window, const CoverInputHandlers& handlers, Point client) {
  // The client area's corner in screen terms: with an origin of (1920, 0), a client point of (10,
  // 20) lies at (1930, 20). It is worked out before the handler runs, which may close the window.
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  if (handlers.OnMouseMove) handlers.OnMouseMove({origin.x, origin.y}, client);
}

LRESULT MonitorCover::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const std::optional<LRESULT> handled =
          HandOnMonitorInput(Handle(), handlers_, message, wparam, lparam))
    return *handled;
  return DefaultHandling(message, wparam, lparam);
}

}  // namespace velmora::monitors

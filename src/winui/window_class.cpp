// Registration of this program's window classes.
#include "winui/window_class.h"

#include "winui/win32_error.h"

namespace velmora::winui {

void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, HICON icon, HCURSOR cursor,
                             HBRUSH background, UINT style) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  if (GetClassInfoExW(instance, name, &window_class)) return;
  window_class.style = CS_DBLCLKS | style;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = icon;
  window_class.hCursor = cursor;
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  if (!RegisterClassExW(&window_class)) ThrowLastError("RegisterClassExW");
}

}  // namespace velmora::winui

// Switches the test's Wine prefix to the GDI renderer (see wine_renderer.h).
#include "e2e/harness/wine_renderer.h"

#include <windows.h>

namespace e2e {

void UseWineGdiRenderer() {
  const wchar_t renderer[] = L"gdi";
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Direct3D", L"renderer", REG_SZ, renderer,
                  sizeof(renderer));
}

}  // namespace e2e

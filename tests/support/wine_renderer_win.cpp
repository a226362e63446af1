// Wine's Direct3D settings in the current user's registry.
#include "support/wine_renderer_win.h"

#include <windows.h>

namespace test_support {
namespace {

constexpr wchar_t kDirect3DKey[] = L"Software\\Wine\\Direct3D";

}  // namespace

void UseWineGdiRenderer() {
  const wchar_t renderer[] = L"gdi";
  RegSetKeyValueW(HKEY_CURRENT_USER, kDirect3DKey, L"renderer", REG_SZ, renderer, sizeof(renderer));
}

void SetWineDrawingThread(bool on) {
  const DWORD value = on ? 1 : 0;
  RegSetKeyValueW(HKEY_CURRENT_USER, kDirect3DKey, L"csmt", REG_DWORD, &value, sizeof(value));
}

}  // namespace test_support

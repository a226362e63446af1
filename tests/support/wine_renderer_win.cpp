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

bool PresentsReachWindowPixels() {
  const bool under_wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
  if (!under_wine) return true;
  wchar_t renderer[16] = {};
  DWORD size = sizeof(renderer);
  return RegGetValueW(HKEY_CURRENT_USER, kDirect3DKey, L"renderer", RRF_RT_REG_SZ, nullptr,
                      renderer, &size) == ERROR_SUCCESS &&
         lstrcmpiW(renderer, L"gdi") == 0;
}

void SetWineDrawingThread(bool on) {
  const DWORD value = on ? 1 : 0;
  RegSetKeyValueW(HKEY_CURRENT_USER, kDirect3DKey, L"csmt", REG_DWORD, &value, sizeof(value));
}

}  // namespace test_support

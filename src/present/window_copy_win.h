// Copying parts of a system-memory surface into a window through GDI, straight from the surface's
// memory: the windowed present's copy where DirectDraw has no 3D hardware (see
// WindowedPresenter::Reset): there it is the cheaper route (docs/performance.md).
#pragma once

#include <windows.h>

#include <vector>

#include "base/geometry.h"

struct IDirectDrawSurface7;

namespace velmora::present {

// Copies each of `parts` (rectangles of `surface`, cut to it here) to the same place in the
// client area of the window whose device context is `dc` (null: none was given), clipped as it
// is. Gives DD_OK when copied,
// S_FALSE when GDI cannot read this surface's pixel format (palettes, rows GDI cannot address):
// then nothing is copied and the caller copies another way; or the failure of locking the
// surface ("Lock (present)", DDERR_SURFACELOST among them). Throws DirectDrawError when GDI gives
// no device context for the window ("GetDC (present)") or does not copy a part
// ("SetDIBitsToDevice (present)"): the window may then show some of the parts, or none. The GDI
// results pass the layer's result filter under those names.
HRESULT CopyToWindow(IDirectDrawSurface7& surface, HDC dc, const std::vector<velmora::Rect>& parts);

}  // namespace velmora::present

#include "present/window_copy_win.h"

#include <ddraw.h>

#include <algorithm>

#include "dxdraw/dx_error_win.h"

namespace velmora::present {

using dxdraw::CallResult;
using dxdraw::ThrowIfFailed;

namespace {

// A DIB header describing a locked surface's memory as it lies: rows top-down, `pitch` bytes
// apart, in the surface's own pixel format.
struct SurfaceBitmapInfo {
  BITMAPINFOHEADER header;
  DWORD masks[3];
};

bool DescribeForGdi(const DDSURFACEDESC2& desc, SurfaceBitmapInfo& info) {
  const DDPIXELFORMAT& format = desc.ddpfPixelFormat;
  const DWORD bits = format.dwRGBBitCount;
  if (!(format.dwFlags & DDPF_RGB) || (format.dwFlags & DDPF_PALETTEINDEXED8) ||
      (bits != 16 && bits != 24 && bits != 32))
    return false;
  const LONG bytes = static_cast<LONG>(bits / 8);
  // GDI takes rows a whole number of pixels and of 4-byte words long.
  if (desc.lPitch <= 0 || desc.lPitch % 4 != 0 || desc.lPitch % bytes != 0) return false;
  info = {};
  info.header.biSize = sizeof(info.header);
  info.header.biWidth = desc.lPitch / bytes;
  info.header.biHeight = -static_cast<LONG>(desc.dwHeight);
  info.header.biPlanes = 1;
  info.header.biBitCount = static_cast<WORD>(bits);
  info.header.biCompression = BI_RGB;
  if (bits != 24 && format.dwRBitMask && format.dwGBitMask && format.dwBBitMask) {
    info.header.biCompression = BI_BITFIELDS;
    info.masks[0] = format.dwRBitMask;
    info.masks[1] = format.dwGBitMask;
    info.masks[2] = format.dwBBitMask;
  } else if (bits == 16) {
    return false;  // 16 bits without masks: GDI would read 5-5-5, which may not be so
  }
  return true;
}

}  // namespace

HRESULT CopyToWindow(IDirectDrawSurface7& surface, HDC dc,
                     const std::vector<velmora::Rect>& parts) {
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  const HRESULT lock =
      surface.Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY | DDLOCK_NOSYSLOCK, nullptr);
  const HRESULT locked = CallResult(lock, "Lock (present)");
  if (FAILED(locked)) {
    if (SUCCEEDED(lock)) surface.Unlock(nullptr);  // a failure made up by a test's filter
    return locked;
  }
  SurfaceBitmapInfo info;
  HRESULT result = S_FALSE;
  const char* gdi_call = nullptr;  // the GDI call that failed
  if (desc.lpSurface && DescribeForGdi(desc, info)) {
    const LONG width = static_cast<LONG>(desc.dwWidth), height = static_cast<LONG>(desc.dwHeight);
    // A copy that did not reach the window is a failed present: the caller must not copy only
    // the next frame's changes over a window that never showed this one.
    result = CallResult(dc ? DD_OK : E_FAIL, "GetDC (present)");
    if (FAILED(result)) gdi_call = "GetDC (present)";
    for (size_t i = 0; SUCCEEDED(result) && i < parts.size(); ++i) {
      const velmora::Rect& part = parts[i];
      const velmora::Rect cut = velmora::ClipToSize(part, width, height);
      if (velmora::IsEmpty(cut)) continue;
      const auto [left, top, right, bottom] = cut;
      // The whole surface is the DIB; the part is picked by its source corner, which GDI
      // counts from the bottom row even for a DIB whose rows run top-down. No rows set, with
      // some asked for, is GDI's failure.
      const int rows = SetDIBitsToDevice(
          dc, left, top, static_cast<DWORD>(right - left), static_cast<DWORD>(bottom - top), left,
          height - bottom, 0, static_cast<UINT>(height), desc.lpSurface,
          reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
      result = CallResult(rows > 0 ? DD_OK : E_FAIL, "SetDIBitsToDevice (present)");
      if (FAILED(result)) gdi_call = "SetDIBitsToDevice (present)";
    }
  }
  surface.Unlock(nullptr);
  if (gdi_call) ThrowIfFailed(result, gdi_call);
  return result;
}

}  // namespace velmora::present

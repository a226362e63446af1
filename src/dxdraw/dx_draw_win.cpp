// The display control over DirectDraw 7.
#include <initguid.h>  // defines IID_IDirectDraw7 in this unit

#include "dxdraw/dx_draw_win.h"

#include <ddraw.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "dxdraw/dx_error_win.h"
#include "dxdraw/present_pacing.h"
#include "dxdraw/window_copy_win.h"
#include "winui/win32_error.h"
#include "winui/window_class.h"

namespace dxdraw {
namespace {

constexpr wchar_t kControlClassName[] = L"VelmoraDXDraw";

HRESULT WINAPI CollectMode(DDSURFACEDESC2* desc, void* context) {
  auto* modes = static_cast<std::vector<DisplayMode>*>(context);
  modes->push_back({static_cast<int32_t>(desc->dwWidth), static_cast<int32_t>(desc->dwHeight),
                    static_cast<int32_t>(desc->ddpfPixelFormat.dwRGBBitCount)});
  return DDENUMRET_OK;
}

}  // namespace

TDXDraw::TDXDraw(HWND parent) : primary_(*this), back_(*this) {
  winui::RegisterWindowClassOnce(kControlClassName, &WindowObject::WindowProc, nullptr,
                                 LoadCursorW(nullptr, IDC_ARROW));
  RECT client = {};
  GetClientRect(parent, &client);
  if (!CreateWindowExW(0, kControlClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                       client.right, client.bottom, parent, nullptr, GetModuleHandleW(nullptr),
                       static_cast<WindowObject*>(this)))
    winui::ThrowLastError("CreateWindowExW");
}

TDXDraw::~TDXDraw() {
  Finalize();
  DestroyBoundWindow();
}

void TDXDraw::FitParent() {
  if (!Handle()) return;
  RECT client = {};
  GetClientRect(GetParent(Handle()), &client);
  MoveWindow(Handle(), 0, 0, client.right, client.bottom, TRUE);
}

int TDXDraw::SurfaceWidth() const {
  if (initialized_) return back_.PictureWidth();
  RECT client = {};
  if (Handle()) GetClientRect(Handle(), &client);
  return client.right;
}

int TDXDraw::SurfaceHeight() const {
  if (initialized_) return back_.PictureHeight();
  RECT client = {};
  if (Handle()) GetClientRect(Handle(), &client);
  return client.bottom;
}

void TDXDraw::Initialize() {
  if (initialized_) return;
  HWND top = GetAncestor(Handle(), GA_ROOT);
  try {
    CheckDD(
        DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&device_), IID_IDirectDraw7, nullptr),
        "DirectDrawCreateEx");
    if (FullScreen) {
      InitializeFullScreen(top);
    } else {
      InitializeWindowed(top);
    }
  } catch (...) {
    ReleaseDevice();
    throw;
  }
  initialized_ = true;
  if (OnInitialize) OnInitialize();
  if (OnRestoreSurface) OnRestoreSurface();
}

void TDXDraw::SetFullScreenMode() {
  const auto& wanted = Display;
  if (SUCCEEDED(device_->SetDisplayMode(static_cast<DWORD>(wanted.width),
                                        static_cast<DWORD>(wanted.height),
                                        static_cast<DWORD>(wanted.bit_count), 0, 0))) {
    mode_ = wanted;
    return;
  }
  std::vector<DisplayMode> modes;
  device_->EnumDisplayModes(0, nullptr, &modes, &CollectMode);
  const auto fallback = ChooseFallbackMode(modes, wanted);
  if (fallback && SUCCEEDED(device_->SetDisplayMode(
                      static_cast<DWORD>(fallback->width), static_cast<DWORD>(fallback->height),
                      static_cast<DWORD>(fallback->bit_count), 0, 0))) {
    mode_ = *fallback;
    return;
  }
  throw std::runtime_error(DisplayModeError(wanted));
}

void TDXDraw::InitializeFullScreen(HWND top) {
  CheckDD(device_->SetCooperativeLevel(top, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT),
          "SetCooperativeLevel");
  exclusive_ = true;
  SetFullScreenMode();
  // Frames are paced at the new mode's rate, not the desktop's.
  DDSURFACEDESC2 mode = {};
  mode.dwSize = sizeof(mode);
  const bool rate_known = SUCCEEDED(device_->GetDisplayMode(&mode));
  Pacing.Forget(rate_known ? static_cast<int32_t>(mode.dwRefreshRate) : 0);
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  desc.dwBackBufferCount = 1;
  IDirectDrawSurface7* primary = nullptr;
  CheckDD(device_->CreateSurface(&desc, &primary, nullptr), "CreateSurface (flip chain)");
  primary_.Attach(primary, true);
  DDSCAPS2 caps = {};
  caps.dwCaps = DDSCAPS_BACKBUFFER;
  IDirectDrawSurface7* back = nullptr;
  CheckDD(primary->GetAttachedSurface(&caps, &back), "GetAttachedSurface");
  // The attached buffer goes with the chain; the reference GetAttachedSurface added is ours.
  back_.Attach(back, true);
}

void TDXDraw::InitializeWindowed(HWND top) {
  // Frames are clipped to the top-level window rather than to this child: Wine's default
  // Direct3D renderer shows nothing presented through a clipper on a child window. The control
  // covers the form's client area, so the clip is the same once the form stops cutting its
  // children out of its visible region; that renderer takes the window's style as it is at the
  // cooperative level.
  SetWindowLongPtrW(top, GWL_STYLE, GetWindowLongPtrW(top, GWL_STYLE) & ~WS_CLIPCHILDREN);
  CheckDD(device_->SetCooperativeLevel(top, DDSCL_NORMAL), "SetCooperativeLevel");
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  IDirectDrawSurface7* primary = nullptr;
  CheckDD(device_->CreateSurface(&desc, &primary, nullptr), "CreateSurface (primary)");
  primary_.Attach(primary, true);
  CheckDD(device_->CreateClipper(0, &clipper_, nullptr), "CreateClipper");
  CheckDD(clipper_->SetHWnd(0, top), "SetHWnd");
  CheckDD(primary->SetClipper(clipper_), "SetClipper");
  DDCAPS hardware = {};
  hardware.dwSize = sizeof(hardware);
  CopyThroughGdi =
      SUCCEEDED(device_->GetCaps(&hardware, nullptr)) && !(hardware.dwCaps & DDCAPS_3D);

  RECT client = {};
  GetClientRect(Handle(), &client);
  desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  // In system memory: the frame's GDI text and its blits then work on the same pixels, and only
  // the present copies them to the screen.
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  desc.dwWidth = static_cast<DWORD>(std::max<LONG>(client.right, 1));
  desc.dwHeight = static_cast<DWORD>(std::max<LONG>(client.bottom, 1));
  IDirectDrawSurface7* back = nullptr;
  CheckDD(device_->CreateSurface(&desc, &back, nullptr), "CreateSurface (back)");
  back_.Attach(back, true);
  mode_ = {static_cast<int32_t>(desc.dwWidth), static_cast<int32_t>(desc.dwHeight), 0};
}

void TDXDraw::Finalize() {
  if (!initialized_) return;
  initialized_ = false;
  // The form frees its surfaces first: they were made on this device.
  try {
    if (OnFinalize) OnFinalize();
  } catch (...) {
    ReleaseDevice();
    throw;
  }
  ReleaseDevice();
}

void TDXDraw::ReleaseDevice() {
  back_.Free();
  primary_.Free();
  if (clipper_) clipper_->Release();
  clipper_ = nullptr;
  if (device_) {
    if (exclusive_) {
      device_->RestoreDisplayMode();
      device_->SetCooperativeLevel(GetAncestor(Handle(), GA_ROOT), DDSCL_NORMAL);
    }
    device_->Release();
  }
  device_ = nullptr;
  exclusive_ = false;
  shown_at_.reset();
  Pacing.Forget();
}

void TDXDraw::RestoreLostSurfaces() {
  IDirectDrawSurface7* primary = primary_.Interface();
  IDirectDrawSurface7* back = back_.Interface();
  const bool primary_lost = CallResult("IsLost (primary)", primary->IsLost()) == DDERR_SURFACELOST;
  const bool back_lost = CallResult("IsLost (back)", back->IsLost()) == DDERR_SURFACELOST;
  if (!primary_lost && !back_lost) return;
  back_.ReleaseCanvas();
  // Restoring a flip chain's front restores its back buffer with it. A surface that refuses
  // (after a change of display mode, say) is a failure: the display has to be made again.
  if (primary_lost) CheckDD(primary->Restore(), "Restore (primary)");
  if (CallResult("IsLost (back)", back->IsLost()) == DDERR_SURFACELOST)
    CheckDD(back->Restore(), "Restore (back)");
  FireRestored();
}

void TDXDraw::FireRestored() {
  shown_at_.reset();
  if (OnRestoreSurface) OnRestoreSurface();
}

bool TDXDraw::SurfaceReady() {
  if (!initialized_ || back_.Empty()) return false;
  RestoreLostSurfaces();
  return true;
}

void TDXDraw::PresentFrame() {
  Present(nullptr);
}

void TDXDraw::PresentChanged(const std::vector<velmora::Rect>& changed) {
  Present(&changed);
}

void TDXDraw::Present(const std::vector<velmora::Rect>* changed) {
  if (!SurfaceReady()) return;
  back_.ReleaseCanvas();
  if (FullScreen) {
    HWND top = GetAncestor(Handle(), GA_ROOT);
    if (GetActiveWindow() != top) return;
    // Flipped once the refresh is due, not by DirectDraw's own wait, which may spin the
    // processor or return at once; a frame the display stays busy with is dropped. A surface
    // lost meanwhile is restored by the next frame.
    HRESULT result = DD_OK;
    const bool flipped = FlipWhenDue(
        [&] { Pacing.WaitForRefresh(Handle()); },
        [&] {
          result = CallResult("Flip", primary_.Interface()->Flip(nullptr, DDFLIP_DONOTWAIT));
          return result == DDERR_WASSTILLDRAWING;
        });
    if (flipped && result != DDERR_SURFACELOST) ThrowIfFailed(result, "Flip");
    return;
  }
  // Not DirectDraw's own wait: it may spin the processor, or return at once.
  Pacing.WaitForRefresh(Handle());
  RECT screen = {};
  GetClientRect(Handle(), &screen);
  MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
  if (screen.right <= screen.left || screen.bottom <= screen.top) return;
  // Only a copy one to one can be cut into parts; a stretched one is copied whole.
  const bool one_to_one = screen.right - screen.left == back_.PictureWidth() &&
                          screen.bottom - screen.top == back_.PictureHeight();
  const bool in_parts = changed && shown_at_ && EqualRect(&*shown_at_, &screen) && one_to_one;
  shown_at_.reset();
  const std::vector<velmora::Rect> whole = {back_.PictureRect()};
  HRESULT result = S_FALSE;
  if (one_to_one && CopyThroughGdi) {
    result = CopyToWindow(*back_.Interface(), Handle(), in_parts ? *changed : whole);
    if (result != S_FALSE) {
      if (SUCCEEDED(result)) shown_at_ = screen;
      if (result != DDERR_SURFACELOST) ThrowIfFailed(result, "Lock (present)");
      return;
    }
  }
  // Through the primary surface: stretched, or in a format GDI cannot read.
  result = DD_OK;
  if (in_parts) {
    for (const velmora::Rect& part : *changed) {
      RECT from = {std::max(part.left, 0), std::max(part.top, 0),
                   std::min(part.right, back_.PictureWidth()),
                   std::min(part.bottom, back_.PictureHeight())};
      if (from.right <= from.left || from.bottom <= from.top) continue;
      RECT to = from;
      OffsetRect(&to, screen.left, screen.top);
      result = CallResult("Blt (present)", primary_.Interface()->Blt(&to, back_.Interface(), &from,
                                                                     DDBLT_WAIT, nullptr));
      if (FAILED(result)) break;
    }
  } else {
    result = CallResult("Blt (present)", primary_.Interface()->Blt(&screen, back_.Interface(),
                                                                   nullptr, DDBLT_WAIT, nullptr));
  }
  if (SUCCEEDED(result)) shown_at_ = screen;
  if (result != DDERR_SURFACELOST) ThrowIfFailed(result, "Blt (present)");
}

LRESULT TDXDraw::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETCURSOR:
      if (HideCursor && LOWORD(lparam) == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      // Uncovered: the next present copies the whole frame.
      shown_at_.reset();
      PAINTSTRUCT paint;
      BeginPaint(Handle(), &paint);
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
  }
  if (winui::IsMouseButtonDown(message)) {
    if (OnMouseDown) OnMouseDown(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    return 0;
  }
  return DefWindowProcW(Handle(), message, wparam, lparam);
}

}  // namespace dxdraw

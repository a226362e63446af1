// The DirectDraw 7 device of one window: its modes, surfaces, copies and flips.
#include <initguid.h>  // defines IID_IDirectDraw7 in this unit

#include "dxdraw/dx_draw_win.h"

#include <ddraw.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/geometry_win.h"
#include "dxdraw/device_guid_win.h"
#include "dxdraw/dx_error_win.h"
#include "winui/system_library_win.h"

namespace velmora::dxdraw {
namespace {

// Results that say another desktop or program holds the exclusive mode: a full-screen display
// has lost it, or a window cannot draw while someone else has it.
bool ModeAway(HRESULT result) {
  return result == DDERR_NOEXCLUSIVEMODE || result == DDERR_EXCLUSIVEMODEALREADYSET;
}

HRESULT WINAPI CollectMode(DDSURFACEDESC2* desc, void* context) {
  auto* modes = static_cast<std::vector<DisplayMode>*>(context);
  modes->push_back({static_cast<int32_t>(desc->dwWidth), static_cast<int32_t>(desc->dwHeight),
                    static_cast<int32_t>(desc->ddpfPixelFormat.dwRGBBitCount)});
  return DDENUMRET_OK;
}

}  // namespace

TDXDraw::TDXDraw(const winui::WindowObject& window)
    : window_(window), primary_(*this), back_(*this) {}

TDXDraw::~TDXDraw() {
  Finalize();
}

velmora::Rect TDXDraw::WindowClientArea() const {
  RECT client = {};
  if (Window()) GetClientRect(Window(), &client);
  return velmora::FromRECT(client);
}

int TDXDraw::SurfaceWidth() const {
  return initialized_ ? back_.PictureWidth() : WindowClientArea().Width();
}

int TDXDraw::SurfaceHeight() const {
  return initialized_ ? back_.PictureHeight() : WindowClientArea().Height();
}

void TDXDraw::Initialize(DisplayKind kind) {
  if (initialized_) return;
  if (device_) {
    try {
      InitializeOn(&*device_, kind);
      return;
    } catch (const std::exception&) {
      // This monitor's own device failed; the others keep theirs.
    }
  }
  InitializeOn(nullptr, kind);
}

void TDXDraw::InitializeOn(const MonitorDevice* device, DisplayKind kind) {
  HWND top = GetAncestor(Window(), GA_ROOT);
  try {
    const auto create = winui::DirectDrawLibrary().DirectDrawCreateEx;
    if (!create)
      throw std::runtime_error("DirectDraw is missing: no ddraw.dll in the system folder");
    GUID guid = {};
    std::string call = "DirectDrawCreateEx";
    if (device) {
      guid = ToGUID(device->guid);
      call += ' ';
      call += GuidText(device->guid);
    }
    CheckDD(create(device ? &guid : nullptr, reinterpret_cast<void**>(&direct_draw_),
                   IID_IDirectDraw7, nullptr),
            call);
    if (device) made_on_ = *device;
    if (kind == DisplayKind::FullScreen) {
      InitializeFullScreen(top);
    } else {
      InitializeWindowed(top);
    }
  } catch (...) {
    ReleaseDirectDraw();
    throw;
  }
  initialized_ = true;
}

void TDXDraw::SetFullScreenMode() {
  const auto& wanted = Display;
  if (SUCCEEDED(direct_draw_->SetDisplayMode(static_cast<DWORD>(wanted.width),
                                             static_cast<DWORD>(wanted.height),
                                             static_cast<DWORD>(wanted.bit_count), 0, 0))) {
    mode_ = wanted;
    return;
  }
  std::vector<DisplayMode> modes;
  direct_draw_->EnumDisplayModes(0, nullptr, &modes, &CollectMode);
  const auto fallback = ChooseFallbackMode(modes, wanted);
  if (fallback && SUCCEEDED(direct_draw_->SetDisplayMode(
                      static_cast<DWORD>(fallback->width), static_cast<DWORD>(fallback->height),
                      static_cast<DWORD>(fallback->bit_count), 0, 0))) {
    mode_ = *fallback;
    return;
  }
  throw std::runtime_error(DisplayModeError(wanted));
}

void TDXDraw::InitializeFullScreen(HWND top) {
  CheckDD(direct_draw_->SetCooperativeLevel(top,
                                            DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT),
          "SetCooperativeLevel");
  exclusive_ = true;
  SetFullScreenMode();
  // Frames are paced at the new mode's rate, which the system may not yet report for the display.
  DDSURFACEDESC2 mode = {};
  mode.dwSize = sizeof(mode);
  if (SUCCEEDED(direct_draw_->GetDisplayMode(&mode)))
    mode_hertz_ = static_cast<int32_t>(mode.dwRefreshRate);
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  desc.dwBackBufferCount = 1;
  IDirectDrawSurface7* primary = nullptr;
  CheckDD(direct_draw_->CreateSurface(&desc, &primary, nullptr), "CreateSurface (flip chain)");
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
  CheckDD(direct_draw_->SetCooperativeLevel(top, DDSCL_NORMAL), "SetCooperativeLevel");
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  IDirectDrawSurface7* primary = nullptr;
  CheckDD(direct_draw_->CreateSurface(&desc, &primary, nullptr), "CreateSurface (primary)");
  primary_.Attach(primary, true);
  CheckDD(direct_draw_->CreateClipper(0, &clipper_, nullptr), "CreateClipper");
  CheckDD(clipper_->SetHWnd(0, top), "SetHWnd");
  CheckDD(primary->SetClipper(clipper_), "SetClipper");
  DDCAPS hardware = {};
  hardware.dwSize = sizeof(hardware);
  hardware_3d_ = FAILED(direct_draw_->GetCaps(&hardware, nullptr)) || (hardware.dwCaps & DDCAPS_3D);

  const velmora::Rect client = WindowClientArea();
  desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  // In system memory: the frame's GDI text and its blits then work on the same pixels, and only
  // the present copies them to the screen.
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  desc.dwWidth = static_cast<DWORD>(std::max(client.Width(), 1));
  desc.dwHeight = static_cast<DWORD>(std::max(client.Height(), 1));
  IDirectDrawSurface7* back = nullptr;
  CheckDD(direct_draw_->CreateSurface(&desc, &back, nullptr), "CreateSurface (back)");
  back_.Attach(back, true);
  mode_ = {static_cast<int32_t>(desc.dwWidth), static_cast<int32_t>(desc.dwHeight), 0};
}

void TDXDraw::Finalize() {
  if (!initialized_) return;
  initialized_ = false;
  ReleaseDirectDraw();
}

void TDXDraw::ReleaseDirectDraw() {
  // The buffer GDI draws on is shown again before the chain goes: windows (an error box) are
  // seen on it.
  if (direct_draw_ && exclusive_) direct_draw_->FlipToGDISurface();
  back_.Free();
  primary_.Free();
  if (clipper_) clipper_->Release();
  clipper_ = nullptr;
  if (direct_draw_) {
    if (exclusive_) {
      direct_draw_->RestoreDisplayMode();
      direct_draw_->SetCooperativeLevel(GetAncestor(Window(), GA_ROOT), DDSCL_NORMAL);
    }
    direct_draw_->Release();
  }
  direct_draw_ = nullptr;
  made_on_.reset();
  exclusive_ = false;
  hardware_3d_ = false;
  mode_hertz_ = 0;
}

TDXDraw::Cooperation TDXDraw::TestCooperation() {
  if (!initialized_) return Cooperation::Ready;
  // Full screen, DDERR_NOEXCLUSIVEMODE: the exclusive mode was lost; in a window,
  // DDERR_EXCLUSIVEMODEALREADYSET: someone else holds it. Either way DD_OK comes once it is back,
  // and the surfaces can then be restored; a window's DDERR_WRONGMODE never becomes DD_OK.
  const HRESULT result = CallResult(direct_draw_->TestCooperativeLevel(), "TestCooperativeLevel");
  if (ModeAway(result)) return Cooperation::ModeAway;
  if (result == DDERR_WRONGMODE) return Cooperation::ModeChanged;
  ThrowIfFailed(result, "TestCooperativeLevel");
  return Cooperation::Ready;
}

TDXDraw::Restored TDXDraw::RestoreLostSurfaces() {
  if (!SurfaceReady()) return Restored::NothingLost;
  IDirectDrawSurface7* primary = primary_.Interface();
  IDirectDrawSurface7* back = back_.Interface();
  const bool primary_lost = CallResult(primary->IsLost(), "IsLost (primary)") == DDERR_SURFACELOST;
  const bool back_lost = CallResult(back->IsLost(), "IsLost (back)") == DDERR_SURFACELOST;
  if (!primary_lost && !back_lost) return Restored::NothingLost;
  back_.ReleaseCanvas();
  // Restoring a flip chain's front restores its back buffer with it. A surface that refuses
  // (after a change of display mode, say) is a failure: the display has to be made again; one
  // refused because the exclusive mode went away again is restored once it is back.
  const auto restore = [](IDirectDrawSurface7* surface, const char* call) {
    const HRESULT result = CallResult(surface->Restore(), call);
    if (ModeAway(result)) return false;
    ThrowIfFailed(result, call);
    return true;
  };
  if (primary_lost && !restore(primary, "Restore (primary)")) return Restored::ModeAway;
  if (CallResult(back->IsLost(), "IsLost (back)") == DDERR_SURFACELOST &&
      !restore(back, "Restore (back)"))
    return Restored::ModeAway;
  return Restored::Restored;
}

velmora::Rect TDXDraw::OnPrimarySurface(const velmora::Rect& screen) const {
  if (!made_on_) return screen;
  const velmora::Point origin = made_on_->origin;
  return velmora::RectOfEdges(int64_t{screen.left} - origin.x, int64_t{screen.top} - origin.y,
                              int64_t{screen.right} - origin.x, int64_t{screen.bottom} - origin.y);
}

bool TDXDraw::Flip() {
  if (!SurfaceReady() || !exclusive_) return true;
  back_.ReleaseCanvas();
  // A surface lost meanwhile, or the exclusive mode, is waited for and restored by the next
  // frame.
  const HRESULT result = CallResult(primary_.Interface()->Flip(nullptr, DDFLIP_DONOTWAIT), "Flip");
  if (result == DDERR_WASSTILLDRAWING) return false;
  if (result != DDERR_SURFACELOST && !ModeAway(result)) ThrowIfFailed(result, "Flip");
  return true;
}

bool TDXDraw::FlipDone() {
  if (!SurfaceReady() || !exclusive_) return true;
  // Asked of the back buffer, the surface the next frame draws on. A lost surface is restored by
  // the next frame; a display that cannot tell leaves its blits to wait as they always have.
  return CallResult(back_.Interface()->GetFlipStatus(DDGFS_ISFLIPDONE), "GetFlipStatus") !=
         DDERR_WASSTILLDRAWING;
}

bool TDXDraw::CopyToScreen(const std::vector<velmora::Rect>& parts,
                           const velmora::Rect& screen_area) {
  if (!SurfaceReady() || exclusive_) return false;
  back_.ReleaseCanvas();
  const velmora::Rect screen = OnPrimarySurface(screen_area);
  for (const velmora::Rect& part : parts) {
    const velmora::Rect cut =
        velmora::ClipToSize(part, back_.PictureWidth(), back_.PictureHeight());
    if (velmora::IsEmpty(cut)) continue;
    RECT from = velmora::ToRECT(cut);
    RECT to = velmora::ToRECT(
        velmora::RectOfEdges(int64_t{screen.left} + cut.left, int64_t{screen.top} + cut.top,
                             int64_t{screen.left} + cut.right, int64_t{screen.top} + cut.bottom));
    const HRESULT result =
        CallResult(primary_.Interface()->Blt(&to, back_.Interface(), &from, DDBLT_WAIT, nullptr),
                   "Blt (present)");
    if (result == DDERR_SURFACELOST || ModeAway(result)) return false;
    ThrowIfFailed(result, "Blt (present)");
  }
  return true;
}

bool TDXDraw::StretchToScreen(const velmora::Rect& screen) {
  if (!SurfaceReady() || exclusive_) return false;
  back_.ReleaseCanvas();
  RECT to = velmora::ToRECT(OnPrimarySurface(screen));
  const HRESULT result =
      CallResult(primary_.Interface()->Blt(&to, back_.Interface(), nullptr, DDBLT_WAIT, nullptr),
                 "Blt (present)");
  if (result == DDERR_SURFACELOST || ModeAway(result)) return false;
  ThrowIfFailed(result, "Blt (present)");
  return true;
}

}  // namespace velmora::dxdraw

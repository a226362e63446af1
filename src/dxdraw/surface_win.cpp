// Surfaces over IDirectDrawSurface7. Pictures are decoded and checked by the portable bitmap
// code, then drawn in through GDI, which converts them to the surface's pixel format.
#include "dxdraw/surface_win.h"

#include <ddraw.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/geometry_win.h"
#include "dxdraw/clip.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/dx_error_win.h"
#include "bitmap/picture_file_win.h"
#include "dxdraw/text_area.h"

namespace velmora::dxdraw {

using bitmap::Image;
using velmora::Rect;

// The reference is kept for the surface's whole life, since MakeSurface asks the display for its
// DirectDraw object on each load.
TDirectDrawSurface::TDirectDrawSurface(TDXDraw& display) : display_(display) {}

TDirectDrawSurface::~TDirectDrawSurface() {
  // Free hands back the canvas first, so the font is deleted only after the DC that used it is
  // gone.
  Free();
  if (font_) DeleteObject(font_);
}

void TDirectDrawSurface::Attach(IDirectDrawSurface7* surface, bool owned) {
  Free();
  surface_ = surface;
  owned_ = owned;
  DDSURFACEDESC2 desc = {};
  // DirectDraw reads dwSize to tell which structure version it was given, and rejects the call
  // when it is not filled in.
  desc.dwSize = sizeof(desc);
  // With a null surface or a failed description the size stays 0 x 0, as Free left it, and drawing
  // is then clipped away.
  if (surface_ && SUCCEEDED(surface_->GetSurfaceDesc(&desc))) {
    width_ = static_cast<int32_t>(desc.dwWidth);
    height_ = static_cast<int32_t>(desc.dwHeight);
  }
}

void TDirectDrawSurface::Free() {
  // This has to come before surface_ is cleared, because the DC can only be returned through the
  // surface it was taken from.
  ReleaseCanvas();
  if (surface_ && owned_) surface_->Release();
  surface_ = nullptr;
  // Ownership goes back to true because MakeSurface does not set it; without this, a surface made
  // after a borrowed one was attached would not be released.
  owned_ = true;
  width_ = height_ = 0;
}

void TDirectDrawSurface::MakeSurface(int32_t width, int32_t height, bool system_memory) {
  IDirectDraw7* direct_draw = display_.DirectDraw();
  if (!direct_draw) throw std::runtime_error("DirectDraw is not initialized");
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (system_memory ? DDSCAPS_SYSTEMMEMORY : 0);
  desc.dwWidth = static_cast<DWORD>(width);
  desc.dwHeight = static_cast<DWORD>(height);
  IDirectDrawSurface7* made = nullptr;
  // A failure throws here, before Free below, so the surface held until now stays usable with its
  // size unchanged.
  CheckDD(direct_draw->CreateSurface(&desc, &made, nullptr),
          "CreateSurface (" + std::to_string(width) + "x" + std::to_string(height) + ")");
  // Both ends of the key range are 0, so a blit with DDBLT_KEYSRC skips exactly the pixels whose
  // value is 0, which is black.
  DDCOLORKEY key = {0, 0};
  made->SetColorKey(DDCKEY_SRCBLT, &key);
  Free();
  surface_ = made;
  width_ = width;
  height_ = height;
}

void TDirectDrawSurface::LoadSurfaceFile(const std::wstring& path) {
  LoadSurfaceImage(bitmap::ReadPictureFile(path));
}

void TDirectDrawSurface::LoadSurfaceImage(const bitmap::Image& given, int32_t brightness_percent) {
  // The pixel count must match because SetDIBitsToDevice reads width x height pixels from the
  // buffer without knowing its length. A 4 x 3 picture needs exactly 12. Checking before
  // MakeSurface keeps the old surface when the picture is refused.
  if (given.width <= 0 || given.height <= 0 ||
      given.pixels.size() != static_cast<size_t>(given.width) * given.height)
    throw std::runtime_error("Bitmap image is not valid");
  // The surface is made before any dimming because ColourFloor reads the pixel format of the
  // surface now held.
  MakeSurface(given.width, given.height);
  // Dimmed for this surface's own format, whose darkest colours GDI would turn into the key.
  const bool dimmed = bitmap::ClampedBrightness(brightness_percent) < bitmap::kFullPercent;
  // The dimmed copy is a named local so that the reference below stays valid until the pixels are
  // drawn; at full brightness the given picture is used without copying.
  const bitmap::Image dimmed_picture =
      dimmed ? bitmap::Dimmed(given, brightness_percent, ColourFloor()) : bitmap::Image{};
  const bitmap::Image& picture = dimmed ? dimmed_picture : given;
  HDC dc = nullptr;
  CheckDD(surface_->GetDC(&dc), "GetDC");
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // rows top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height),
                    0, 0, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &info,
                    DIB_RGB_COLORS);
  surface_->ReleaseDC(dc);
}

bitmap::ChannelFloor TDirectDrawSurface::ColourFloor() const {
  DDPIXELFORMAT format = {};
  format.dwSize = sizeof(format);
  if (!surface_ || FAILED(surface_->GetPixelFormat(&format)) || !(format.dwFlags & DDPF_RGB))
    return {};
  return bitmap::FloorOfMasks(format.dwRBitMask, format.dwGBitMask, format.dwBBitMask);
}

void TDirectDrawSurface::MakeBlank(int32_t width, int32_t height, const TDirectDrawSurface& like) {
  if (width <= 0 || height <= 0) throw std::runtime_error("Surface size is not valid");
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  // When `like` has no surface or cannot be described, the flag is false and DirectDraw chooses
  // the memory.
  const bool system_memory = like.surface_ && SUCCEEDED(like.surface_->GetSurfaceDesc(&desc)) &&
                             (desc.ddsCaps.dwCaps & DDSCAPS_SYSTEMMEMORY);
  MakeSurface(width, height, system_memory);
  // A new surface's contents are undefined, so it is cleared to 0, which is also the colour key: a
  // transparent blit from it copies nothing until something is drawn.
  FillSurface(0);
}

void TDirectDrawSurface::FillSurface(uint32_t colour) {
  if (!surface_) return;
  ReleaseCanvas();
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = colour;
  CheckDD(surface_->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx),
          "Blt (fill)");
}

void TDirectDrawSurface::FillRect(const Rect& area, uint32_t colour) {
  if (!surface_) return;
  const Rect cut = velmora::ClipToSize(area, width_, height_);
  // An area wholly off the surface ends here, before the canvas is let go.
  if (velmora::IsEmpty(cut)) return;
  ReleaseCanvas();
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = colour;
  RECT target = velmora::ToRECT(cut);
  CheckDD(surface_->Blt(&target, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx),
          "Blt (fill)");
}

void TDirectDrawSurface::BlitSurface(velmora::Point at, const Rect& source, TDirectDrawSurface& src,
                                     bool transparent) {
  if (!surface_ || !src.surface_) return;
  // DirectDraw refuses blits on a surface whose DC is out.
  ReleaseCanvas();
  src.ReleaseCanvas();
  // Clipping moves both rectangles together: a 10 x 10 source placed at x = -3 loses its left
  // three columns and lands at x = 0, 7 wide. No plan means nothing overlaps.
  const auto plan = ClipBlit(width_, height_, at, source, src.width_, src.height_);
  if (!plan) return;
  RECT from = velmora::ToRECT(plan->source);
  // The destination takes its size from the clipped source, so Blt never stretches.
  RECT to = velmora::ToRECT(
      velmora::RectAt(plan->dest.x, plan->dest.y, plan->source.Width(), plan->source.Height()));
  DWORD flags = DDBLT_WAIT;
  if (transparent) flags |= DDBLT_KEYSRC;
  CheckDD(surface_->Blt(&to, src.surface_, &from, flags, nullptr), "Blt");
  // Reached only after a successful Blt; blits clipped away or failed are not counted, nor are
  // fills.
  ++blit_count_;
}

HDC TDirectDrawSurface::SurfaceCanvas() {
  // A canvas already out is returned as it is, so changes made through Style() show only after
  // ReleaseCanvas and a new taking.
  if (canvas_) return canvas_;
  if (!surface_) throw std::runtime_error("Surface has no canvas");
  CheckDD(surface_->GetDC(&canvas_), "GetDC");
  ApplyCanvasStyle();
  return canvas_;
}

void TDirectDrawSurface::ApplyCanvasStyle() {
  // Making a font is slow; it is made again only when its settings change.
  const int dpi = style_.font_dpi > 0 ? style_.font_dpi : GetDeviceCaps(canvas_, LOGPIXELSY);
  // A point is 1/72 inch, and a negative height asks GDI for character height rather than cell
  // height. At 8 points and 96 dpi, 768 / 72 rounds to 11, giving -11.
  const int height = -MulDiv(style_.font_points, dpi, 72);
  // The height compared already includes the dpi, so a change of either points or dpi remakes the
  // font only if the rounded height differs. After a failed CreateFontW, font_ is null and the
  // next taking tries again.
  if (!font_ || height != font_height_ || style_.font_face != font_face_ ||
      style_.font_quality != font_quality_) {
    if (font_) DeleteObject(font_);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, style_.font_quality,
                        DEFAULT_PITCH | FF_DONTCARE, style_.font_face.c_str());
    font_height_ = height;
    font_face_ = style_.font_face;
    font_quality_ = style_.font_quality;
  }
  if (font_) SelectObject(canvas_, font_);
  SetTextColor(canvas_, style_.font_colour);
  SetBkMode(canvas_, style_.brush_clear ? TRANSPARENT : OPAQUE);
  // White shows behind the text only in OPAQUE mode, when brush_clear is false.
  SetBkColor(canvas_, RGB(255, 255, 255));
}

void TDirectDrawSurface::ReleaseCanvas() {
  if (!canvas_) return;
  if (surface_) surface_->ReleaseDC(canvas_);
  canvas_ = nullptr;
}

Rect TDirectDrawSurface::WriteText(velmora::Point at, std::wstring_view text) {
  HDC dc = SurfaceCanvas();
  TextOutW(dc, at.x, at.y, text.data(), static_cast<int>(text.size()));
  // TextExtent gets the same canvas back, so the text is measured in the font it was just drawn
  // with.
  const SIZE extent = TextExtent(text);
  return TextArea(at, extent.cx, extent.cy);
}

SIZE TDirectDrawSurface::TextExtent(std::wstring_view text) {
  SIZE extent = {};
  GetTextExtentPoint32W(SurfaceCanvas(), text.data(), static_cast<int>(text.size()), &extent);
  return extent;
}

}  // namespace velmora::dxdraw

// TDirectDrawSurface: one DirectDraw surface with picture loading, colour key 0, fill, clipped
// blits and a GDI canvas whose font and brush settings outlive each taking of the canvas.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "bitmap/dimming.h"
#include "bitmap/image.h"

struct IDirectDrawSurface7;

namespace velmora::dxdraw {

class TDXDraw;

// Canvas settings kept by the surface and applied whenever its canvas is taken.
struct CanvasStyle {
  COLORREF font_colour = RGB(0, 0, 0);
  int font_points = 8;
  // The dots per inch the points are taken at; 0 for the canvas's own (which the system gives a
  // process that does not scale itself as 96).
  int font_dpi = 0;
  std::wstring font_face = L"MS Sans Serif";
  bool brush_clear = false;  // text without a background box
  // CreateFont's quality: the default leaves smoothing to the system's settings.
  BYTE font_quality = DEFAULT_QUALITY;
  friend bool operator==(const CanvasStyle&, const CanvasStyle&) = default;
};

class TDirectDrawSurface {
 public:
  // An empty surface on the display's DirectDraw object; it holds pixels once something is loaded.
  explicit TDirectDrawSurface(TDXDraw& display);
  ~TDirectDrawSurface();
  TDirectDrawSurface(const TDirectDrawSurface&) = delete;
  TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

  // Reads a bitmap file, re-makes the surface at its size and draws it in, with colour key 0.
  // Throws on a missing or bad file, leaving the surface as it was.
  void LoadSurfaceFile(const std::wstring& path);
  // Below 100 percent (10 at the least) the picture is drawn in dimmed, with no pixel that the
  // surface's format shows turned into its key.
  void LoadSurfaceImage(const bitmap::Image& picture, int32_t brightness_percent = 100);
  // The darkest value of each channel that the surface's format keeps apart from black; 8 bits a
  // channel while there is no surface or its format has no channel masks.
  bitmap::ChannelFloor ColourFloor() const;

  // An empty surface (black) of this size, in the same kind of memory as `like`, the surface it
  // is to be drawn onto, so that copies between the two stay in one place. Throws when it cannot
  // be made.
  void MakeBlank(int32_t width, int32_t height, const TDirectDrawSurface& like);

  // Fills the whole surface with a value in the surface's pixel format (0: black).
  void FillSurface(uint32_t colour);
  // Fills the part of `area` that lies on the surface.
  void FillRect(const velmora::Rect& area, uint32_t colour);
  // Copies `source` of `src` to `at` here, clipped to both; transparent skips key pixels. Either
  // surface's canvas is let go first.
  void BlitSurface(velmora::Point at, const velmora::Rect& source, TDirectDrawSurface& src,
                   bool transparent);

  // The GDI canvas; taking it again while taken returns the same one. Release it before any
  // blit, flip or copy that involves this surface.
  HDC SurfaceCanvas();
  void ReleaseCanvas();
  CanvasStyle& Style() { return style_; }
  // Writes on the canvas (taking it if needed) with the text's top-left corner at `at`. Gives the
  // area the text may have changed, as TextArea makes it: not clipped to the surface.
  velmora::Rect WriteText(velmora::Point at, std::wstring_view text);
  // The text's width and height in the canvas font (taking the canvas if needed).
  SIZE TextExtent(std::wstring_view text);

  velmora::Rect PictureRect() const { return {0, 0, width_, height_}; }
  int32_t PictureWidth() const { return width_; }
  int32_t PictureHeight() const { return height_; }
  bool Empty() const { return surface_ == nullptr; }
  // For tests: blits drawn onto this surface so far, by which tests and measured runs count a
  // frame's copies.
  int64_t BlitCount() const { return blit_count_; }

  // For the device: wraps a surface it made (primary, back buffer); not released here
  // when `owned` is false.
  void Attach(IDirectDrawSurface7* surface, bool owned);
  void Free();
  IDirectDrawSurface7* Interface() const { return surface_; }

 private:
  void MakeSurface(int32_t width, int32_t height, bool system_memory = false);
  void ApplyCanvasStyle();

  TDXDraw& display_;
  IDirectDrawSurface7* surface_ = nullptr;
  bool owned_ = true;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int64_t blit_count_ = 0;
  HDC canvas_ = nullptr;
  HFONT font_ = nullptr;
  int font_height_ = 0;
  BYTE font_quality_ = DEFAULT_QUALITY;
  std::wstring font_face_;
  CanvasStyle style_;
};

}  // namespace velmora::dxdraw

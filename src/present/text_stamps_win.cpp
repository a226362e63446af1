// Stamps of text on the DirectDraw layer: drawn with the surface's own text writing, checked by
// reading their pixels back once, blitted with colour key 0.
#include "present/text_stamps_win.h"

#include <ddraw.h>

#include <algorithm>
#include <cstring>

#include "dxdraw/dx_draw_win.h"
#include "dxdraw/dx_error_win.h"
#include "dxdraw/text_area.h"

namespace velmora::present {

using dxdraw::CallResult;
using dxdraw::CheckDD;
using dxdraw::TDirectDrawSurface;
using dxdraw::TDXDraw;
using dxdraw::TextArea;
using dxdraw::ThrowIfFailed;

namespace {

enum class StampFit {
  Exact,      // one colour: the canvas's pixels over anything
  OverBlack,  // blended edges: the canvas's pixels where the text is written over black
  Unfit,
};

struct StampCheck {
  StampFit fit = StampFit::Unfit;
  // The box around the text's pixels on the stamp: all a blit of it has to copy.
  velmora::Rect ink;
};

// Reads the stamp's pixels. The top-left corner holds the text colour as the surface stores it;
// it is cleared here. The stamp is unfit when that colour is the key (0) or the text reaches the
// stamp's outer rows and columns (where glyphs running further would have been cut); else exact
// when every other pixel is either 0 or that colour, and exact over black when some are of other
// colours: drawn on the blank (black) stamp, they are what the canvas blends over black.
StampCheck CheckStamp(TDirectDrawSurface& stamp) {
  IDirectDrawSurface7* surface = stamp.Interface();
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  const HRESULT lock =
      surface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_SURFACEMEMORYPTR, nullptr);
  const HRESULT locked = CallResult(lock, "Lock (stamp)");
  if (FAILED(locked)) {
    if (SUCCEEDED(lock)) surface->Unlock(nullptr);  // a failure made up by a test's filter
    ThrowIfFailed(locked, "Lock (stamp)");
  }
  const DDPIXELFORMAT& format = desc.ddpfPixelFormat;
  const int bytes = static_cast<int>(format.dwRGBBitCount) / 8;
  if (bytes < 1 || bytes > 4) {
    surface->Unlock(nullptr);
    return {};
  }
  // Bits outside the colour masks (a 32-bit format's unused byte) are no part of the colour.
  uint32_t mask = format.dwRBitMask | format.dwGBitMask | format.dwBBitMask;
  if (mask == 0) mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
  const int width = stamp.PictureWidth(), height = stamp.PictureHeight();
  auto* const rows = static_cast<uint8_t*>(desc.lpSurface);
  const auto pixel = [&](int x, int y) {
    uint32_t value = 0;
    std::memcpy(&value, rows + static_cast<ptrdiff_t>(y) * desc.lPitch + x * bytes, bytes);
    return value & mask;
  };
  const uint32_t ink = pixel(0, 0);
  std::memset(rows, 0, static_cast<size_t>(bytes));
  bool fit = ink != 0, one_colour = true;
  velmora::Rect inked{};
  for (int y = 0; fit && y < height; ++y) {
    const bool edge_row = y == 0 || y == height - 1;
    for (int x = 0; fit && x < width; ++x) {
      const uint32_t value = pixel(x, y);
      if (value == 0) continue;
      fit = !edge_row && x != 0 && x != width - 1;
      one_colour = one_colour && value == ink;
      const velmora::Rect here = velmora::RectAt(x, y, 1, 1);
      inked = velmora::IsEmpty(inked) ? here : velmora::Union(inked, here);
    }
  }
  surface->Unlock(nullptr);
  if (!fit) return {};
  return {one_colour ? StampFit::Exact : StampFit::OverBlack, inked};
}

}  // namespace

TextStamps::TextStamps(TDXDraw& display) : display_(display) {}

TextStamps::~TextStamps() = default;

void TextStamps::Reset() {
  stamps_.clear();
  measure_.reset();
  canvas_only_ = false;
  smoothed_ = false;
}

void TextStamps::GiveUp() {
  stamps_.clear();
  measure_.reset();
  canvas_only_ = true;
}

std::optional<velmora::Rect> TextStamps::Write(velmora::Point at, std::wstring_view text,
                                               const BlackUnder& black_under) {
  TDirectDrawSurface& back = display_.BackSurface();
  if (back.Empty()) return std::nullopt;
  if (!(back.Style() == style_)) {
    Reset();
    style_ = back.Style();
  }
  if (canvas_only_ || !style_.brush_clear || style_.font_colour == RGB(0, 0, 0))
    return std::nullopt;
  // Nothing is black to write smoothed text on: no stamp made or used for it.
  if (smoothed_ && !black_under) return std::nullopt;
  Stamp* stamp = Find(text);
  if (!stamp) {
    try {
      stamp = Make(text);
    } catch (const std::exception&) {
      // A display short of memory, say: trying again each frame would cost a failed attempt
      // every frame, and the canvas may still write the text.
      GiveUp();
    }
  }
  if (!stamp) return std::nullopt;
  // Only the box around the text's pixels: the rest of the stamp is the key, and copies nothing.
  const velmora::Rect area = TextArea(at, stamp->extent.x, stamp->extent.y);
  const velmora::Rect inked =
      velmora::RectAt(area.left + stamp->ink.left, area.top + stamp->ink.top, stamp->ink.Width(),
                      stamp->ink.Height());
  if (stamp->smoothed && !(black_under && black_under(inked))) {
    // Kept for the frames that write it over black; made in vain where none will.
    if (!black_under) stamps_.erase(stamps_.begin() + (stamp - stamps_.data()));
    return std::nullopt;
  }
  stamp->last_use = ++uses_;
  if (!velmora::IsEmpty(inked))
    back.BlitSurface({inked.left, inked.top}, stamp->ink, *stamp->surface, true);
  return inked;
}

TextStamps::Stamp* TextStamps::Find(std::wstring_view text) {
  for (Stamp& stamp : stamps_) {
    if (stamp.text == text) return &stamp;
  }
  return nullptr;
}

bool TextStamps::Holds(std::wstring_view text) const {
  return std::any_of(stamps_.begin(), stamps_.end(),
                     [&](const Stamp& stamp) { return stamp.text == text; });
}

TextStamps::Stamp* TextStamps::Make(std::wstring_view text) {
  TDirectDrawSurface& back = display_.BackSurface();
  if (!measure_) {
    auto measure = std::make_unique<TDirectDrawSurface>(display_);
    measure->MakeBlank(1, 1, back);
    measure->Style() = style_;
    measure_ = std::move(measure);
  }
  const SIZE extent = measure_->TextExtent(text);
  measure_->ReleaseCanvas();
  // The stamp is the text's whole area; the text sits at the margin.
  const velmora::Rect area = TextArea({0, 0}, extent.cx, extent.cy);
  auto surface = std::make_unique<TDirectDrawSurface>(display_);
  surface->MakeBlank(area.Width(), area.Height(), back);
  surface->Style() = style_;
  // The text colour as the surface stores it, in a corner the text does not reach.
  SetPixelV(surface->SurfaceCanvas(), 0, 0, style_.font_colour);
  surface->WriteText({-area.left, -area.top}, text);
  surface->ReleaseCanvas();
  const auto [fit, ink] = CheckStamp(*surface);
  if (fit == StampFit::Unfit) {
    // Text too wide for its margin would not come out the same: this style is written on the
    // canvas until it changes.
    GiveUp();
    return nullptr;
  }
  smoothed_ = smoothed_ || fit == StampFit::OverBlack;
  if (stamps_.size() >= kCapacity) {
    stamps_.erase(
        std::min_element(stamps_.begin(), stamps_.end(),
                         [](const Stamp& a, const Stamp& b) { return a.last_use < b.last_use; }));
  }
  stamps_.push_back({std::wstring(text),
                     std::move(surface),
                     {extent.cx, extent.cy},
                     ink,
                     0,
                     fit == StampFit::OverBlack});
  return &stamps_.back();
}

}  // namespace velmora::present

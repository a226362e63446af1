// A frame's painting: the black and backdrop laid where needed, text and blits, and what changed.
#include "present/frame_painter_win.h"

#include <optional>

namespace velmora::present {

FramePainter::FramePainter(dxdraw::TDXDraw& device, DeliveryOptions options)
    : device_(device), options_(options), text_stamps_(device) {}

void FramePainter::Reset(bool keeps_last_frame) {
  tracks_changes_ = !options_.draw_whole && keeps_last_frame;
  changed_.Reset(device_.SurfaceWidth(), device_.SurfaceHeight());
  text_stamps_.Reset();
  clear_pending_ = false;
  black_laid_ = false;
}

void FramePainter::InvalidatePixels() {
  changed_.Invalidate();
  black_laid_ = false;
  // Stamps made for the back surface before it was restored.
  text_stamps_.Reset();
}

void FramePainter::InvalidateDeviceObjects() {
  text_stamps_.Reset();
  clear_pending_ = false;
  black_laid_ = false;
}

void FramePainter::Clear() {
  clear_pending_ = true;
}

void FramePainter::LayPendingClear() {
  if (!clear_pending_) return;
  clear_pending_ = false;
  black_laid_ = true;
  drawn_on_black_.Clear();
  dxdraw::TDirectDrawSurface& back = device_.BackSurface();
  if (!tracks_changes_) {
    back.FillSurface(0);
    changed_.DrewEverywhere();
    return;
  }
  for (const velmora::Rect& area : changed_.LayBase({})) back.FillRect(area, 0);
}

void FramePainter::LayBackdrop(const FrameBase& base, bool opaque_everywhere,
                               const DrawBackdrop& draw) {
  // Nothing of the black under an opaque backdrop could show: one pass over every pixel saved.
  if (opaque_everywhere) clear_pending_ = false;
  LayPendingClear();
  black_laid_ = false;
  if (!tracks_changes_ || !opaque_everywhere) {
    draw(nullptr);
    changed_.DrewEverywhere();
    return;
  }
  const std::vector<velmora::Rect> within = changed_.LayBase(base);
  draw(&within);
}

void FramePainter::WriteText(velmora::Point at, std::wstring_view text) {
  LayPendingClear();
  // Taking the canvas and writing through it costs more than a frame's blits; the canvas is
  // used only for text a stamp cannot give exactly.
  BlackUnder black_under;
  if (black_laid_)
    black_under = [this](const velmora::Rect& area) { return !drawn_on_black_.Meets(area); };
  const std::optional<velmora::Rect> stamped =
      options_.text_stamps ? text_stamps_.Write(at, text, black_under) : std::nullopt;
  const velmora::Rect area = stamped ? *stamped : device_.BackSurface().WriteText(at, text);
  changed_.Drew(area);
  drawn_on_black_.Add(area);
}

void FramePainter::Blit(velmora::Point at, dxdraw::TDirectDrawSurface& source) {
  LayPendingClear();
  const velmora::Rect area =
      velmora::RectAt(at.x, at.y, source.PictureWidth(), source.PictureHeight());
  changed_.Drew(area);
  drawn_on_black_.Add(area);
  device_.BackSurface().BlitSurface(at, source.PictureRect(), source, true);
}

FrameChanges FramePainter::Finish() {
  LayPendingClear();
  black_laid_ = false;
  device_.BackSurface().ReleaseCanvas();
  if (!tracks_changes_) return FrameChanges::Whole();
  return FrameChanges::Parts(changed_.TakeChanged());
}

}  // namespace velmora::present

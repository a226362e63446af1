// Painting a frame on a device's back surface: black and the resting background laid only where
// they are needed, text from stamps, blits, and the parts of the surface the frame changed, which
// its presenter is given at the end. How the frame then reaches the screen is the presenter's.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "present/changed_area.h"
#include "present/delivery_options.h"
#include "present/frame_changes.h"
#include "present/text_stamps_win.h"

namespace velmora::present {

// Draws a frame's backdrop onto the back surface: everywhere when `within` is null, else only
// inside those rectangles.
using DrawBackdrop = std::function<void(const std::vector<velmora::Rect>* within)>;

class FramePainter {
 public:
  // Frames painted on `device`'s back surface; it outlives this. Of the options, whether frames
  // are drawn whole and whether text comes from stamps.
  FramePainter(dxdraw::TDXDraw& device, DeliveryOptions options = {});
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  // The device's back surface was made: nothing is known of its pixels. `keeps_last_frame`: its
  // presenter leaves the frame it presented on the back surface (a window's copy does; a flip
  // chain then holds an older frame there), so that a frame need fill, lay its backdrop and give
  // only what changed; else every frame is painted whole.
  void Reset(bool keeps_last_frame);
  // For tests: the back surface's pixels are no longer known (drawn on past the painter, or
  // restored after a loss), so the next frame is painted and given whole.
  void InvalidatePixels();
  // Before the objects made on the device go, and the device with them: so do the text stamps.
  void InvalidateDeviceObjects();

  // One frame, in drawing order. Black under everything: laid once the next drawing shows that
  // it is needed (a backdrop that covers every pixel opaquely takes its place).
  void Clear();
  // The frame's backdrop over the whole surface. `base` is what it lays (equal bases give equal
  // pixels); `opaque_everywhere` when it covers every pixel with opaque ones, so that a frame
  // that keeps its changes needs it laid again only where the last frame drew over it.
  void LayBackdrop(const FrameBase& base, bool opaque_everywhere, const DrawBackdrop& draw);
  // Text in the back surface's canvas style with its top-left corner at `at`: from a stamp where
  // one gives the canvas's pixels exactly (smoothed text: where it lands on this frame's black,
  // clear of what the frame drew since), else written on the canvas.
  void WriteText(velmora::Point at, std::wstring_view text);
  // The whole of `source` with its top-left corner at `at`, black left out.
  void Blit(velmora::Point at, dxdraw::TDirectDrawSurface& source);
  // The frame is painted: the black still due is laid, the canvas let go, and what changed since
  // the last frame given for its present (the whole after Reset or InvalidatePixels, and always
  // where frames are painted whole).
  FrameChanges Finish();

 private:
  void LayPendingClear();

  dxdraw::TDXDraw& device_;
  const DeliveryOptions options_;
  ChangedArea changed_;
  TextStamps text_stamps_;
  // Fills, backdrops and presents cover only what changed.
  bool tracks_changes_ = false;
  bool clear_pending_ = false;
  // This frame's black has been laid, and only `drawn_on_black_` has been drawn over it since:
  // everywhere else the back surface is black.
  bool black_laid_ = false;
  BoxCover drawn_on_black_;
};

}  // namespace velmora::present

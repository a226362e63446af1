// What a frame of the full-screen clock draws on: the back surface and the clock's pictures. The
// clock's display objects implement it for the saver, a recording target for the tests. It only
// draws: whether a frame can be drawn at all is asked before (ClockDisplay::NewFrame). Every call
// works on the back surface; failures are thrown.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "clock/clock_pictures.h"

namespace velmora::clock {

class FrameTarget {
 public:
  virtual ~FrameTarget() = default;

  // Fills the whole back surface with black.
  virtual void FillSurface() = 0;
  // Draws the background picture tiled over the whole back surface, shifted by `offset`.
  virtual void DrawBackground(Offset offset) = 0;
  // Text in the canvas font (white, no background box) with its top-left corner at `at`.
  virtual void WriteText(Point at, std::string_view text) = 0;
  // The whole picture with its top-left corner at `at`; black pixels are left transparent.
  virtual void BlitPicture(ClockPicture picture, Point at) = 0;
  // (0, 0, width, height) of the picture.
  virtual Rect PictureRect(ClockPicture picture) = 0;
  // (0, 0, width, height) of the back surface.
  virtual Rect SurfaceRect() = 0;
  virtual void PresentFrame() = 0;
};

}  // namespace velmora::clock

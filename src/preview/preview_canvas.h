// The few drawing calls the preview face needs, so that the face can be drawn on GDI in the
// program and on a recording canvas in tests.
#pragma once

#include "base/colour.h"
#include "base/geometry.h"

namespace velmora::preview {

class PreviewCanvas {
 public:
  virtual ~PreviewCanvas() = default;
  virtual void FillRect(const Rect& rect, Colour colour) = 0;
  // Solid, one pixel wide.
  virtual void SetPenColour(Colour colour) = 0;
  virtual void MoveTo(Point at) = 0;
  // Paints from the current point up to, but not including, `to`, which becomes current.
  virtual void LineTo(Point to) = 0;
};

}  // namespace velmora::preview

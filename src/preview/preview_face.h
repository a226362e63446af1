// The small clock of the preview: a black face, twelve white dots and three hands, placed
// from the size of the drawing area and the time of day.
#pragma once

#include "base/time_of_day.h"
#include "preview/preview_canvas.h"

namespace velmora::preview {

// Dot `index` (1 to 12) of an area `width` by `height`, as a canvas pixel.
Point HourDot(int index, int width, int height);

struct HandEnds {
  Point centre;
  Point hour;
  Point minute;
  Point second;
};
HandEnds HandEndsAt(const TimeOfDay& time, int width, int height);

// Paints one whole frame: fill, dots, then the hour, minute and second hands.
void DrawPreviewFace(PreviewCanvas& canvas, int left, int top, int width, int height,
                     const TimeOfDay& time);

}  // namespace velmora::preview

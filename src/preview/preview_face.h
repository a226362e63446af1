// The small clock of the preview: a black face, twelve white dots and three hands, placed
// from the size of the drawing area and the time of day.
#pragma once

#include "preview/preview_canvas.h"

namespace velmora::preview {

struct TimeOfDay {
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

// Dot `index` (1 to 12) of an area `width` by `height`, as a canvas pixel.
PixelPoint HourDot(int index, int width, int height);

struct HandEnds {
  PixelPoint centre;
  PixelPoint hour;
  PixelPoint minute;
  PixelPoint second;
};
HandEnds HandEndsAt(const TimeOfDay& time, int width, int height);

// Paints one whole frame: fill, dots, then the hour, minute and second hands.
void DrawPreviewFace(PreviewCanvas& canvas, int left, int top, int width, int height,
                     const TimeOfDay& time);

}  // namespace velmora::preview

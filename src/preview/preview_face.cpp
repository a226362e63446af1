// Geometry and drawing of the preview clock.
#include "preview/preview_face.h"

#include <cmath>

namespace velmora::preview {
namespace {

// The angle steps are the face's own rounded figures, not exact fractions of a turn: the
// dots drift a little short of the hours, and that is how the face looks.
constexpr double kDotStep = 0.523;
constexpr double kHourPerHour = 0.5236;
constexpr double kHourPerMinute = 0.0087;
constexpr double kMinuteOrSecondStep = 0.10472;

// Halves go to the even neighbour, as everywhere a real becomes a pixel.
int RoundToPixel(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// Hands turn clockwise from straight up.
PixelPoint HandEnd(PixelPoint centre, double angle, int length) {
  return {RoundToPixel(centre.x + std::sin(angle) * length),
          RoundToPixel(centre.y - std::cos(angle) * length)};
}

}  // namespace

PixelPoint HourDot(int index, int width, int height) {
  const double angle = index * kDotStep;
  // Measured from straight down, so the dots run counter-clockwise on the screen.
  return {RoundToPixel(std::sin(angle) * (height / 3) + width / 2),
          RoundToPixel(std::cos(angle) * (height / 3) + height / 2)};
}

HandEnds HandEndsAt(const TimeOfDay& time, int width, int height) {
  HandEnds ends;
  ends.centre = {width / 2, height / 2};
  ends.hour =
      HandEnd(ends.centre, time.hour * kHourPerHour + time.minute * kHourPerMinute, height / 5);
  ends.minute = HandEnd(ends.centre, time.minute * kMinuteOrSecondStep, height / 4);
  ends.second = HandEnd(ends.centre, time.second * kMinuteOrSecondStep, height / 3);
  return ends;
}

void DrawPreviewFace(PreviewCanvas& canvas, int left, int top, int width, int height,
                     const TimeOfDay& time) {
  canvas.SetPenColour(kWhite);
  canvas.FillRect({left, top, left + width, top + height}, kBlack);
  // Dots and hands are placed from the canvas origin; the preview's area starts there.
  for (int index = 1; index <= 12; ++index) {
    const PixelPoint dot = HourDot(index, width, height);
    canvas.MoveTo(dot.x, dot.y);
    canvas.LineTo(dot.x, dot.y + 1);
  }
  const HandEnds ends = HandEndsAt(time, width, height);
  const struct {
    Colour colour;
    PixelPoint end;
  } hands[] = {{kRed, ends.hour}, {kYellow, ends.minute}, {kGreen, ends.second}};
  for (const auto& hand : hands) {
    canvas.SetPenColour(hand.colour);
    canvas.MoveTo(ends.centre.x, ends.centre.y);
    canvas.LineTo(hand.end.x, hand.end.y);
  }
}

}  // namespace velmora::preview

// Geometry and drawing of the preview clock.
#include "preview/preview_face.h"

#include <cmath>

#include "base/rounding.h"

namespace velmora::preview {
namespace {

// The angle steps are the face's own rounded figures, not exact fractions of a turn: the
// dots drift a little short of the hours, and that is how the face looks.
constexpr double kDotStep = 0.523;
constexpr double kHourPerHour = 0.5236;
constexpr double kHourPerMinute = 0.0087;
constexpr double kMinuteOrSecondStep = 0.10472;

// Hands turn clockwise from straight up.
Point HandEnd(Point centre, double angle, int length) {
  return {RoundHalfEven(centre.x + std::sin(angle) * length),
          RoundHalfEven(centre.y - std::cos(angle) * length)};
}

}  // namespace

Point HourDot(int index, int width, int height) {
  const double angle = index * kDotStep;
  // Measured from straight down, so the dots run counter-clockwise on the screen.
  return {RoundHalfEven(std::sin(angle) * (height / 3) + width / 2),
          RoundHalfEven(std::cos(angle) * (height / 3) + height / 2)};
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
    const Point dot = HourDot(index, width, height);
    canvas.MoveTo(dot);
    canvas.LineTo({dot.x, dot.y + 1});
  }
  const HandEnds ends = HandEndsAt(time, width, height);
  const struct {
    Colour colour;
    Point end;
  } hands[] = {{kRed, ends.hour}, {kYellow, ends.minute}, {kGreen, ends.second}};
  for (const auto& hand : hands) {
    canvas.SetPenColour(hand.colour);
    canvas.MoveTo(ends.centre);
    canvas.LineTo(hand.end);
  }
}

}  // namespace velmora::preview

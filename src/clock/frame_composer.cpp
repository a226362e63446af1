// Composing one frame of the full-screen clock. The model is stepped in the middle of drawing,
// so the order below decides which chain point each element sits on and what covers what.
#include "clock/frame_composer.h"

#include <exception>
#include <string>

#include "base/rounding.h"
#include "clock/face_geometry.h"

namespace velmora::clock {
namespace {

constexpr double kBackgroundDrift = 0.3;

void DrawBackground(FrameTarget& target, ClockMotion& motion, const DisplayScale& scale,
                    const FrameFeatures& features) {
  if (!features.Background) return;
  if (features.BackgroundMove) {
    // At scale 1 the very drift of 96 dpi, to the bit.
    const double drift = kBackgroundDrift * scale.factor;
    motion.background_offset.x += drift;
    motion.background_offset.y += drift;
  }
  target.DrawBackground(motion.background_offset);
}

Point Rounded(double x, double y) {
  return {RoundHalfEven(x), RoundHalfEven(y)};
}

void DrawNumeral(FrameTarget& target, const ClockModel& model, const FrameFeatures& features,
                 const DisplayScale& scale, int i) {
  const ChainPoint& point = model.NumeralPoint(i);
  const int32_t k = NumeralAngle(i);
  const double radius = kNumeralRadius * scale.factor;
  if (features.Pictures) {
    const ClockPicture picture = FacePicture(i);
    const Rect size = target.PictureRect(picture);
    const int32_t half_width = size.Width() / 2;
    const int32_t half_height = size.Height() / 2;
    target.BlitPicture(picture, Rounded(point.X - half_width + radius * TableSin(k),
                                        point.Y - half_height - radius * TableCos(k)));
  } else {
    // Text is placed by its top-left corner, not centred on the circle.
    target.WriteText(Rounded(point.X + radius * TableSin(k), point.Y - radius * TableCos(k)),
                     RomanNumeral(i));
  }
}

void DrawReadoutAndNumerals(FrameTarget& target, ClockMotion& motion, const DisplayScale& scale,
                            const FrameFeatures& features) {
  ClockModel& model = motion.model;
  if (features.ShowFps) {
    const Point at = features.Wander
                         ? ReadoutCorner(target.SurfaceRect(), scale, motion.wander.seconds)
                         : Point{0, 0};
    target.WriteText(at, "FPS: " + std::to_string(features.frames_per_second));
  }
  for (int i = 1; i <= 12; ++i) {
    model.StepNumeralPoint(i);
    DrawNumeral(target, model, features, scale, i);
  }
}

// Centred on the middle of a second-hand picture whose top-left corner is on `hand_point`.
void DrawCentre(FrameTarget& target, const ChainPoint& hand_point) {
  const Rect centre = target.PictureRect(ClockPicture::Centre);
  const Rect second = target.PictureRect(ClockPicture::Second);
  target.BlitPicture(ClockPicture::Centre,
                     Rounded(hand_point.X - centre.Width() / 2 + second.Width() * 0.5,
                             hand_point.Y - centre.Height() / 2 + second.Height() * 0.5));
}

void BlitDot(FrameTarget& target, ClockPicture picture, const ChainPoint& dot) {
  target.BlitPicture(picture, Rounded(dot.X, dot.Y));
}

void DrawHands(FrameTarget& target, ClockModel& model, const DisplayScale& scale,
               const TimeOfDay& time) {
  const int32_t hour_angle = HourAngle(time.hour, time.minute);
  const int32_t minute_angle = MinuteAngle(time.minute);
  const int32_t second_angle = SecondAngle(time.second);
  const double hour_spacing = kHourDotSpacing * scale.factor;
  const double minute_spacing = kMinuteDotSpacing * scale.factor;
  const double second_spacing = kSecondDotSpacing * scale.factor;
  for (int i = 1; i <= kHandDots; ++i) {
    model.StepHandPoint(i);
    const ChainPoint& point = model.HandPoint(i);
    BlitDot(target, ClockPicture::Hour,
            CirclePoint(point.X, point.Y, hour_spacing * i, hour_angle));
    BlitDot(target, ClockPicture::Minute,
            CirclePoint(point.X, point.Y, minute_spacing * i, minute_angle));
    BlitDot(target, ClockPicture::Second,
            CirclePoint(point.X, point.Y, second_spacing * i, second_angle));
  }
}

}  // namespace

FrameResult ComposeFrame(FrameTarget& target, ClockMotion& motion, const DisplayScale& scale,
                         const FrameFeatures& features, const TimeSource& local_time) {
  FrameResult result;
  ClockModel& model = motion.model;
  const TimeOfDay time = local_time();
  target.FillSurface();
  DrawBackground(target, motion, scale, features);
  if (features.Wander) {
    PlaceWanderingTarget(model, motion.wander, target, scale, features.Pictures, features.now_ms);
  }
  model.AdjustSmoothing(features.frames_per_second);
  model.StepCentre();
  try {
    DrawReadoutAndNumerals(target, motion, scale, features);
  } catch (const std::exception&) {
    // A numeral that cannot be drawn costs the rest of the numerals for this frame only; the
    // points not yet stepped catch up next frame.
    result.numerals_failure = std::current_exception();
  }
  // Hand point 1 still holds last frame's position: it is stepped with the hands below.
  DrawCentre(target, model.HandPoint(1));
  DrawHands(target, model, scale, time);
  target.PresentFrame();
  return result;
}

}  // namespace velmora::clock

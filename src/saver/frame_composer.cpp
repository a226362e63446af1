// Composing one frame of the full-screen clock. The model is stepped in the middle of drawing,
// so the order below decides which chain point each element sits on and what covers what.
#include "saver/frame_composer.h"

#include <exception>
#include <string>

#include "base/rounding.h"
#include "saver/face_geometry.h"

namespace velmora {
namespace {

constexpr double kBackgroundDrift = 0.3;

void DrawBackground(FrameTarget& target, ClockState& clock, const SaverSettings& settings) {
  if (!settings.Background) return;
  if (settings.BackgroundMove) {
    clock.BackgroundOffset.x += kBackgroundDrift;
    clock.BackgroundOffset.y += kBackgroundDrift;
  }
  target.DrawBackground(clock.BackgroundOffset);
}

Point Rounded(double x, double y) {
  return {RoundHalfEven(x), RoundHalfEven(y)};
}

void DrawNumeral(FrameTarget& target, const ClockModel& model, const SaverSettings& settings,
                 int i) {
  const ChainPoint& point = model.NumeralPoint(i);
  const int32_t k = NumeralAngle(i);
  if (settings.Pictures) {
    const ClockPicture picture = FacePicture(i);
    const Rect size = target.PictureRect(picture);
    const int32_t half_width = size.Width() / 2;
    const int32_t half_height = size.Height() / 2;
    target.BlitPicture(picture, Rounded(point.X - half_width + kNumeralRadius * TableSin(k),
                                        point.Y - half_height - kNumeralRadius * TableCos(k)));
  } else {
    // Text is placed by its top-left corner, not centred on the circle.
    target.WriteText(
        Rounded(point.X + kNumeralRadius * TableSin(k), point.Y - kNumeralRadius * TableCos(k)),
        RomanNumeral(i));
  }
}

void DrawReadoutAndNumerals(FrameTarget& target, ClockModel& model, const SaverState& saver) {
  if (saver.Settings.ShowFps) {
    target.WriteText({0, 0}, "FPS: " + std::to_string(saver.FrameRate.FramesPerSecond()));
  }
  for (int i = 1; i <= 12; ++i) {
    model.StepNumeralPoint(i);
    DrawNumeral(target, model, saver.Settings, i);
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

void DrawHands(FrameTarget& target, ClockModel& model, const TimeOfDay& time) {
  const int32_t hour_angle = HourAngle(time.hour, time.minute);
  const int32_t minute_angle = MinuteAngle(time.minute);
  const int32_t second_angle = SecondAngle(time.second);
  for (int i = 1; i <= kHandDots; ++i) {
    model.StepHandPoint(i);
    const ChainPoint& point = model.HandPoint(i);
    BlitDot(target, ClockPicture::Hour,
            CirclePoint(point.X, point.Y, kHourDotSpacing * i, hour_angle));
    BlitDot(target, ClockPicture::Minute,
            CirclePoint(point.X, point.Y, kMinuteDotSpacing * i, minute_angle));
    BlitDot(target, ClockPicture::Second,
            CirclePoint(point.X, point.Y, kSecondDotSpacing * i, second_angle));
  }
}

}  // namespace

FrameResult ComposeFrame(FrameTarget& target, ClockState& clock, const SaverState& saver,
                         const TimeSource& local_time) {
  FrameResult result;
  ClockModel& model = clock.Model;
  const TimeOfDay time = local_time();
  target.FillSurface();
  DrawBackground(target, clock, saver.Settings);
  model.AdjustSmoothing(saver.FrameRate.FramesPerSecond());
  model.StepCentre();
  try {
    DrawReadoutAndNumerals(target, model, saver);
  } catch (const std::exception&) {
    // A numeral that cannot be drawn costs the rest of the numerals for this frame only; the
    // points not yet stepped catch up next frame.
    result.numerals_failure = std::current_exception();
  }
  // Hand point 1 still holds last frame's position: it is stepped with the hands below.
  DrawCentre(target, model.HandPoint(1));
  DrawHands(target, model, time);
  target.PresentFrame();
  return result;
}

}  // namespace velmora

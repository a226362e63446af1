// Composing one frame of the full-screen clock. The model is stepped in the middle of drawing,
// so the order below decides which chain point each element sits on and what covers what.
#include "saver/frame_composer.h"

#include <exception>
#include <string>

#include "saver/face_geometry.h"

namespace velmora {
namespace {

constexpr double kBackgroundDrift = 0.3;

void DrawBackground(FrameTarget& target, const SaverFlags& flags) {
  if (!flags.background) return;
  if (flags.bg_move) {
    target.SetEngineOffset(target.EngineX() + kBackgroundDrift,
                           target.EngineY() + kBackgroundDrift);
  }
  target.DrawSprites();
}

void DrawNumeral(FrameTarget& target, const ClockModel& model, const SaverFlags& flags, int i) {
  const ChainPoint& point = model.NumeralPoint(i);
  const int32_t k = NumeralAngle(i);
  if (flags.pictures) {
    const ClockSurface picture = FaceSurface(i);
    const int32_t half_width = target.PictureWidth(picture) / 2;
    const int32_t half_height = target.PictureHeight(picture) / 2;
    target.BlitPicture(picture, Round(point.X - half_width + kNumeralRadius * TableSin(k)),
                       Round(point.Y - half_height - kNumeralRadius * TableCos(k)));
  } else {
    // Text is placed by its top-left corner, not centred on the circle.
    target.SurfaceCanvas();
    target.WriteText(Round(point.X + kNumeralRadius * TableSin(k)),
                     Round(point.Y - kNumeralRadius * TableCos(k)), RomanNumeral(i));
  }
}

void DrawReadoutAndNumerals(FrameTarget& target, ClockModel& model, const SaverFlags& flags) {
  target.SurfaceCanvas();
  if (flags.fps) target.WriteText(0, 0, "FPS: " + std::to_string(target.FramesPerSecond()));
  target.ReleaseCanvas();
  for (int i = 1; i <= 12; ++i) {
    model.StepNumeralPoint(i);
    DrawNumeral(target, model, flags, i);
  }
  if (!flags.pictures) target.ReleaseCanvas();
}

// Centred on the middle of a second-hand picture whose top-left corner is on `hand_point`.
void DrawCentre(FrameTarget& target, const ChainPoint& hand_point) {
  const int32_t half_width = target.PictureWidth(ClockSurface::Centre) / 2;
  const int32_t half_height = target.PictureHeight(ClockSurface::Centre) / 2;
  const double second_width = target.PictureWidth(ClockSurface::Second);
  const double second_height = target.PictureHeight(ClockSurface::Second);
  target.BlitPicture(ClockSurface::Centre, Round(hand_point.X - half_width + second_width * 0.5),
                     Round(hand_point.Y - half_height + second_height * 0.5));
}

void BlitDot(FrameTarget& target, ClockSurface picture, const FacePoint& dot) {
  target.BlitPicture(picture, Round(dot.X), Round(dot.Y));
}

void DrawHands(FrameTarget& target, ClockModel& model, const TimeOfDay& time) {
  const int32_t hour_angle = HourAngle(time.hour, time.minute);
  const int32_t minute_angle = MinuteAngle(time.minute);
  const int32_t second_angle = SecondAngle(time.second);
  for (int i = 1; i <= kHandDots; ++i) {
    model.StepHandPoint(i);
    const ChainPoint& point = model.HandPoint(i);
    BlitDot(target, ClockSurface::Hour,
            CirclePoint(point.X, point.Y, kHourDotSpacing * i, hour_angle));
    BlitDot(target, ClockSurface::Minute,
            CirclePoint(point.X, point.Y, kMinuteDotSpacing * i, minute_angle));
    BlitDot(target, ClockSurface::Second,
            CirclePoint(point.X, point.Y, kSecondDotSpacing * i, second_angle));
  }
}

}  // namespace

void ComposeFrame(FrameTarget& target, ClockModel& model, const SaverFlags& flags,
                  const TimeSource& local_time) {
  if (!target.SurfaceReady()) return;
  const TimeOfDay time = local_time();
  target.FillSurface(0);
  DrawBackground(target, flags);
  model.AdjustSmoothing(target.FramesPerSecond());
  model.StepCentre();
  try {
    DrawReadoutAndNumerals(target, model, flags);
  } catch (const std::exception&) {
    // A numeral that cannot be drawn costs the rest of the numerals for this frame only; the
    // points not yet stepped catch up next frame. The canvas is let go here, because blits and
    // presenting fail on a surface whose canvas is still taken.
    target.ReleaseCanvas();
  }
  // Hand point 1 still holds last frame's position: it is stepped with the hands below.
  DrawCentre(target, model.HandPoint(1));
  DrawHands(target, model, time);
  target.PresentFrame();
}

}  // namespace velmora

// Composing one frame of the full-screen clock: the back surface is cleared, the background
// drawn, and the motion model stepped point by point while the face is drawn on its points.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "saver/clock_model.h"
#include "saver/clock_surfaces.h"
#include "saver/saver_options.h"

namespace velmora {

// What a frame needs of the display: the back surface, its canvas, the background sprite engine
// and the frame timer. Every call works on the back surface; failures are thrown.
class FrameTarget {
 public:
  virtual ~FrameTarget() = default;

  // False while the display has no usable back surface; may restore lost surfaces first.
  virtual bool SurfaceReady() = 0;
  virtual void FillSurface(uint32_t colour) = 0;

  // Scroll offsets of the sprite engine, in real pixels, and drawing its sprites.
  virtual double EngineX() const = 0;
  virtual double EngineY() const = 0;
  virtual void SetEngineOffset(double x, double y) = 0;
  virtual void DrawSprites() = 0;

  // Takes the GDI canvas if it is not already taken; the taken canvas is reused.
  virtual void SurfaceCanvas() = 0;
  // Writes on the taken canvas with the text's top-left corner at (x, y).
  virtual void WriteText(int32_t x, int32_t y, std::string_view text) = 0;
  // Safe to call when the canvas is not taken.
  virtual void ReleaseCanvas() = 0;

  // Blits the whole picture with its top-left corner at (x, y), black left transparent.
  virtual void BlitPicture(ClockSurface picture, int32_t x, int32_t y) = 0;
  virtual int32_t PictureWidth(ClockSurface picture) = 0;
  virtual int32_t PictureHeight(ClockSurface picture) = 0;

  virtual void PresentFrame() = 0;
  // The frame timer's last measured rate; 0 before the first measurement.
  virtual int32_t FramesPerSecond() = 0;
};

// Local time of day as the frame samples it; fractions of a second are not used.
struct TimeOfDay {
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

using TimeSource = std::function<TimeOfDay()>;

// Composes and presents one frame. Does nothing at all, the model included, while the surface is
// not ready; otherwise samples `local_time` once. A failure while the numerals are drawn only cuts
// them short; any other failure propagates before the frame is presented.
void ComposeFrame(FrameTarget& target, ClockModel& model, const SaverFlags& flags,
                  const TimeSource& local_time);

}  // namespace velmora

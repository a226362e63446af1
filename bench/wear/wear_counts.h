// Counting the wear of a run of frames: for every pixel of the screen the frames in which
// anything lit it (a pixel two drawings light in one frame counts once), over the whole run and
// over every window of ten minutes starting at a whole minute. Portable.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wear/lit_masks.h"

namespace wear_map {

struct WearFigures {
  int64_t frames = 0;
  uint32_t most_lit = 0;         // frames the most-lit pixel was lit
  int64_t window_frames = 0;     // frames of a window of ten minutes (0: the run is shorter)
  uint32_t most_lit_window = 0;  // frames lit in the window and pixel most lit of all windows
};

class WearCounts {
 public:
  WearCounts(int32_t width, int32_t height, int32_t frames_per_minute);

  // One frame's drawings.
  void Frame(const std::vector<test_support::Drawn>& drawn, const ClockMasks& masks);

  WearFigures Figures() const { return figures_; }
  // Pixels lit in more than `share` of the run's frames, the share weighted by `weight`.
  int64_t PixelsLitOver(double share, double weight) const;
  // Frames each pixel was lit, rows from the top.
  const std::vector<uint32_t>& Lit() const { return lit_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  static constexpr int kWindowMinutes = 10;
  void EndMinute();

  int32_t width_, height_, frames_per_minute_;
  std::vector<uint32_t> lit_;
  std::vector<uint32_t> last_frame_;  // the frame (from 1) that last lit each pixel
  std::vector<uint16_t> minute_;      // frames lit in this minute
  std::array<std::vector<uint16_t>, kWindowMinutes> minutes_;  // the last ten, a ring
  std::vector<uint16_t> window_;                               // the sum of the ring
  int64_t minutes_done_ = 0;
  WearFigures figures_;
};

}  // namespace wear_map

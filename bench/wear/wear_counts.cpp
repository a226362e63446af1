// Each frame marks the pixels it lights once; each minute is added to the run and to the window.
#include "wear/wear_counts.h"

#include <algorithm>

namespace wear_map {

// The minute and window counts are 16 bits wide, so ten minutes of frames must stay within 65535:
// 3600 a minute make 36000. frames_per_minute must not be 0, as Frame divides by it.
WearCounts::WearCounts(int32_t width, int32_t height, int32_t frames_per_minute)
    : width_(width), height_(height), frames_per_minute_(frames_per_minute) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  lit_.assign(pixels, 0);
  last_frame_.assign(pixels, 0);
  minute_.assign(pixels, 0);
  for (auto& minute : minutes_) minute.assign(pixels, 0);
  window_.assign(pixels, 0);
}

void WearCounts::Frame(const std::vector<test_support::Drawn>& drawn, const ClockMasks& masks) {
  // Frames are numbered from 1, so the initial 0 means never lit, and no array needs clearing
  // between frames.
  const uint32_t mark = static_cast<uint32_t>(++figures_.frames);
  for (const test_support::Drawn& drawing : drawn) {
    for (const LitPixel& pixel : masks.Of(drawing)) {
      // Added in 64 bits, so a far-off position cannot overflow before the bounds check.
      const int64_t x = int64_t{drawing.at.x} + pixel.dx, y = int64_t{drawing.at.y} + pixel.dy;
      if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
      const std::size_t at = static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
      if (last_frame_[at] == mark) continue;
      last_frame_[at] = mark;
      ++minute_[at];
    }
  }
  // The totals and maxima move only here, so between minutes they lag behind the frame count.
  if (figures_.frames % frames_per_minute_ == 0) EndMinute();
}

void WearCounts::EndMinute() {
  // The slot holds the minute ten back, or zeros while the ring fills: minute 12, counted from 0,
  // replaces minute 2 in slot 2.
  auto& oldest = minutes_[minutes_done_ % kWindowMinutes];
  ++minutes_done_;
  const bool window_full = minutes_done_ >= kWindowMinutes;
  uint32_t most = figures_.most_lit, most_window = figures_.most_lit_window;
  for (std::size_t at = 0; at < lit_.size(); ++at) {
    const uint16_t now = minute_[at];
    lit_[at] += now;
    most = std::max(most, lit_[at]);
    // The old minute must leave the sum before its slot is overwritten.
    window_[at] = static_cast<uint16_t>(window_[at] + now - oldest[at]);
    oldest[at] = now;
    if (window_full) most_window = std::max<uint32_t>(most_window, window_[at]);
  }
  std::fill(minute_.begin(), minute_.end(), 0);
  figures_.most_lit = most;
  if (window_full) {
    figures_.most_lit_window = most_window;
    figures_.window_frames = int64_t{kWindowMinutes} * frames_per_minute_;
  }
}

int64_t WearCounts::PixelsLitOver(double share, double weight) const {
  const double frames = static_cast<double>(figures_.frames);
  return std::count_if(lit_.begin(), lit_.end(),
                       [&](uint32_t lit) { return lit * weight > share * frames; });
}

}  // namespace wear_map

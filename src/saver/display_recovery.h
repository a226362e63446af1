// What the saver does when its display fails (a frame that cannot be drawn or presented, a
// surface that refuses to be restored, a display that cannot be made): it makes the display
// again on its own, a moment later; only a failure that persists is shown, once in the whole
// run; after that it keeps trying, slowly and silently, so that the clock comes back when the
// display does (a session switched back, a display mode given back). The display counts as
// working again only after a run of whole frames, so that one failing every few frames is a
// failure that persists, not one that clears each time.
#pragma once

#include <cstdint>

namespace velmora::saver {

// Attempts to make the display again before a failure is shown.
inline constexpr int kSilentRetries = 3;
inline constexpr uint32_t kQuickRetryMs = 250;
inline constexpr uint32_t kSlowRetryMs = 2000;
// Presented frames in a row whose numerals failed before that counts as a failure of the
// display. A surface lost in the middle of a frame is restored by the next frame's readiness
// check, so numerals failing in a third frame in a row are no passing loss; and counted in
// frames rather than time, a display too broken to keep its frame rate is not given longer.
inline constexpr int kFailedNumeralFrames = 3;
// Whole frames in a row after which the display counts as working again, and its failures so far
// are reset: a second's worth at the usual 60 Hz, longer on a slower display (the safe side).
inline constexpr int kRecoveredFrames = 60;

class DisplayRecovery {
 public:
  // Counts a failure; true when it is to be shown now.
  bool Failed();
  // A frame was presented, with its numerals cut short when `numerals_failed`. A whole frame
  // counts towards the run that clears the failures; one without its numerals breaks it. True
  // when the numerals have now failed in kFailedNumeralFrames frames in a row: the caller then
  // counts a failure with Failed().
  bool Presented(bool numerals_failed);
  // How long to wait before making the display again.
  uint32_t RetryDelayMs() const { return shown_ ? kSlowRetryMs : kQuickRetryMs; }

 private:
  int failures_ = 0;
  int failed_numeral_frames_ = 0;
  int whole_frames_ = 0;  // in a row, since the last failure
  bool shown_ = false;
};

}  // namespace velmora::saver

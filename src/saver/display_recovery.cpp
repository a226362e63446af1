// Counting display failures.
#include "saver/display_recovery.h"

namespace velmora::saver {

bool DisplayRecovery::Failed() {
  ++failures_;
  // The display is made again: its numerals and its run of whole frames start afresh.
  failed_numeral_frames_ = 0;
  whole_frames_ = 0;
  if (shown_ || failures_ <= kSilentRetries) return false;
  shown_ = true;
  return true;
}

bool DisplayRecovery::Presented(bool numerals_failed) {
  if (!numerals_failed) {
    failed_numeral_frames_ = 0;
    if (whole_frames_ < kRecoveredFrames && ++whole_frames_ == kRecoveredFrames) failures_ = 0;
    return false;
  }
  whole_frames_ = 0;
  if (++failed_numeral_frames_ < kFailedNumeralFrames) return false;
  failed_numeral_frames_ = 0;
  return true;
}

}  // namespace velmora::saver

// Counting display failures.
#include "saver/display_recovery.h"

namespace velmora {

bool DisplayRecovery::Failed() {
  ++failures_;
  if (shown_ || failures_ <= kSilentRetries) return false;
  shown_ = true;
  return true;
}

}  // namespace velmora

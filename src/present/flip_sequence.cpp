// A full-screen frame's look at the last flip before it draws, and its flip after.
#include "present/flip_sequence.h"

namespace velmora::present {

FlipSequence::Ready FlipSequence::BeforeDrawing(FlipChain& chain) {
  if (refusals_ > 0) {
    // The last frame is still to be shown: its flip is asked again now, after a refresh.
    if (chain.Flip()) {
      refusals_ = 0;
      pending_since_ = chain.Now();
    } else if (++refusals_ >= kFlipAttempts) {
      refusals_ = 0;  // dropped: the next frame draws over it
    } else {
      return Ready::Dropped;
    }
  }
  if (chain.FlipDone()) {
    pending_since_.reset();
    return Ready::Draw;
  }
  // Pending with none asked: a chain that flipped on its own; counted from now.
  if (!pending_since_) pending_since_ = chain.Now();
  if (chain.Now() - *pending_since_ >= kStalledFlip) return Ready::Stalled;
  return Ready::Dropped;
}

bool FlipSequence::Present(FlipChain& chain) {
  if (chain.Flip()) {
    refusals_ = 0;
    pending_since_ = chain.Now();
    return true;
  }
  refusals_ = 1;
  return false;
}

}  // namespace velmora::present

// The order of a full-screen frame around its flip: the frame flips as soon as it is drawn, and
// the next one, at the display's next refresh (the loop's wait), looks once whether that flip is
// done before it touches the back buffer, and is dropped until it is, so that no drawing call
// waits (or spins) inside DirectDraw for a flip to complete.
#pragma once

#include <chrono>
#include <optional>

#include "present/present_pacing.h"

namespace velmora::present {

// What the sequence asks of a flip chain: the program's display, or a simulated one in tests.
class FlipChain {
 public:
  virtual ~FlipChain() = default;
  // Whether the last flip asked has completed, so that the back buffer is free to draw on; true
  // when none is pending. Asked without waiting.
  virtual bool FlipDone() = 0;
  // Asks for the flip without waiting; false when the display cannot take it yet (still busy).
  virtual bool Flip() = 0;
  // The pacing clock.
  virtual Nanoseconds Now() = 0;
};

// Flips asked at most for one frame: a busy one is asked again after the next refresh.
inline constexpr int kFlipAttempts = 3;
// A flip still not done this long after it was asked will not be: the display has stopped
// showing what the saver draws.
inline constexpr Nanoseconds kStalledFlip = std::chrono::seconds(1);

class FlipSequence {
 public:
  enum class Ready {
    Draw,     // the back buffer is free: draw the frame
    Dropped,  // the last flip is not done yet: no frame now; the next refresh looks again
    Stalled,  // the last flip has been pending for kStalledFlip: the display has failed
  };

  // Before a frame touches the back buffer, once the display has refreshed: one look at the last
  // flip, never a wait. A last frame whose flip the display refused is flipped first.
  Ready BeforeDrawing(FlipChain& chain);
  // The frame is drawn: flips at once; false when the display cannot take the flip yet (some
  // displays are still busy with the frame's blits). Such a flip is asked again only after the
  // next refresh, before the next frame draws, and at most kFlipAttempts times in all: a frame
  // still refused is dropped.
  bool Present(FlipChain& chain);
  // A new flip chain: nothing pending.
  void Restart() {
    pending_since_.reset();
    refusals_ = 0;
  }

 private:
  // When the flip that may still be pending was asked.
  std::optional<Nanoseconds> pending_since_;
  // Times the last frame's flip was refused; 0 when it was taken, or dropped.
  int refusals_ = 0;
};

}  // namespace velmora::present

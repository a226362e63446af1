// The saver's frame-rate read-out as a person reads it off the screen: "FPS: n" in white at
// the top-left corner.
#pragma once

#include <optional>

#include "e2e/harness/harness.h"

namespace e2e {

// The rate that the read-out in `shot` shows; none when the corner holds no such text. The
// text is matched pixel for pixel against the same text drawn here in the saver's font, so
// the test process must see the same fonts and dots per inch as the saver (its own prefix).
std::optional<int> ReadFrameRate(const Screenshot& shot);

// The frame rate that the saver's read-out settles on: the middle of the readings over a few
// seconds once it shows a rate at all (it reads 0 until the first second of frames is over).
// 0 when it never shows one within `first_ms`.
int SettledFrameRate(DWORD first_ms = 15000);

}  // namespace e2e

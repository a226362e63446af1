// Measuring the resting clock's numeral circle on screen with the system at a given scale (Wine's
// one scale for every monitor, which each process reads as it starts).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "e2e/harness/harness.h"

namespace clock_e2e {

// What a capture of the resting clock shows of its size.
struct ClockSize {
  int radius = 0;       // the numeral circle's
  int text_height = 0;  // of III's letters, top of the highest to bottom of the lowest
  bool operator==(const ClockSize&) const = default;
};

// The size of the clock resting on `centre`, from the text of IX and III; nothing until both are
// seen.
std::optional<ClockSize> RestingClockSize(const e2e::Screenshot& shot, POINT centre);

// Runs the resting clock with the system at `dpi`, saves a screenshot as `screenshot`, closes the
// saver with a key, and gives its size once two captures a second apart agree (the centre has
// stopped sliding); nothing when the saver's window or a steady size did not come in time.
std::optional<ClockSize> RestingClockSizeAt(DWORD dpi, const std::string& screenshot,
                                            const e2e::Allowance& allowance);

// The resting clock run at 96 and at 192 dots per inch (screenshots `<screenshots>_96dpi` and
// `<screenshots>_192dpi`): its numeral circle and its text at 192 are twice those at 96, and the
// circle's radius at 96 is 200 pixels.
void ExpectTwiceTheSizeAt192Dpi(const std::string& screenshots, const e2e::Allowance& allowance);

}  // namespace clock_e2e

// Measuring the resting clock's numeral circle on screen with the system at a given scale (Wine's
// one scale for every monitor, which each process reads as it starts).
#pragma once

#include <windows.h>

#include <optional>

#include "e2e/harness/harness.h"

namespace clock_e2e {

// The system's dots per inch for the processes started while it lives; what was there before
// comes back when it goes.
class SystemDpi {
 public:
  explicit SystemDpi(DWORD dpi);
  ~SystemDpi();
  SystemDpi(const SystemDpi&) = delete;
  SystemDpi& operator=(const SystemDpi&) = delete;

 private:
  HKEY key_ = nullptr;
  DWORD old_ = 0;
  bool had_old_ = false;
};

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
std::optional<ClockSize> RestingClockSizeAt(DWORD dpi, const char* screenshot, DWORD start_ms,
                                            DWORD settle_ms, DWORD exit_ms);

}  // namespace clock_e2e

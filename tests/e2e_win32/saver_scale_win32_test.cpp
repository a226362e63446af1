// The shipped 32-bit saver sized to the screen's scale: the resting clock's numeral circle with
// the system at 192 dots per inch is twice that at 96.
#include <gtest/gtest.h>

#include "e2e/clock/clock_scale.h"
#include "e2e_win32/win32_run.h"

namespace {

TEST(SaverWin32, TheNumeralCircleAndTextAt192DpiAreTwiceThoseAt96) {
  clock_e2e::ExpectTwiceTheSizeAt192Dpi("win32_clock_scale", win32_e2e::kAllowance);
}

}  // namespace

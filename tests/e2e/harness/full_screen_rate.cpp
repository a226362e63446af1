// The full-screen saver's frame rate read off its own read-out.
#include "e2e/harness/full_screen_rate.h"

#include <cstdio>

#include "e2e/harness/frame_rate_readout.h"
#include "e2e/harness/saver_fixtures.h"

namespace e2e {

std::string CheckFullScreenAtRefreshRate(const Sandbox& sandbox, const Allowance& allowance) {
  saver_e2e::WriteSettings(sandbox, {"fullscreen=1", "fps=1", "background=0"});
  Process saver(sandbox.ScrPath(), L"/s");
  if (!saver_e2e::WaitForSaverWindow(saver, allowance.start_ms))
    return "the saver never took input";
  if (!WaitUntil([] { return GetSystemMetrics(SM_CXSCREEN) == 800; }, allowance.settle_ms))
    return "the display never switched to 800 x 600";
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  const int hertz = mode.dmDisplayFrequency > 1 ? static_cast<int>(mode.dmDisplayFrequency) : 60;
  const int rate = SettledFrameRate(allowance.settle_ms);
  std::printf("full screen: %d frames per second on a %d Hz display\n", rate, hertz);
  std::string fault;
  if (rate < hertz * 5 / 6 || rate > hertz * 7 / 6)
    fault = "the read-out settled at " + std::to_string(rate) + " frames per second on a " +
            std::to_string(hertz) + " Hz display";
  PressKey(VK_ESCAPE);
  if (!saver.WaitForExit(allowance.exit_ms))
    fault += std::string(fault.empty() ? "" : "; ") + "the saver did not end on a key";
  return fault;
}

}  // namespace e2e

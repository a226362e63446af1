// Helpers of the clock's end-to-end runs (see clock_run.h).
#include "e2e/clock/clock_run.h"

#include "e2e/harness/harness_setup.h"

namespace clock_e2e {

std::vector<std::string> RestingSettings(std::vector<std::string> more) {
  std::vector<std::string> lines = {"fullscreen=0", "amplitude=0", "lag=0", "auto=0",
                                    "background=0"};
  // The caller's lines follow the defaults and replace none of them: passing background=1 gives a
  // list with background=0 first and background=1 last.
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

POINT RestingCentre() {
  return {GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
}

std::string WaitForFace(const FacePictures& pictures, DWORD timeout_ms, e2e::Screenshot* shot) {
  const POINT centre = RestingCentre();
  // Not empty, so a wait that ends before any poll has run still reads as a failure.
  std::string differences = "no capture";
  e2e::WaitUntil(
      [&] {
        // Read before the capture, which takes time itself; the comparison's second of leeway
        // covers the gap.
        const TimeOfDay time = Now();
        *shot = e2e::CaptureScreen();
        differences = FaceDifferencesNear(*shot, pictures, time, centre.x, centre.y);
        return differences.empty();
      },
      timeout_ms);
  return differences;
}

bool ShowsMessageBox(const e2e::Process& process) {
  for (HWND window : process.Windows())
    if (e2e::ClassNameOf(window) == L"#32770") return true;
  return false;
}

}  // namespace clock_e2e

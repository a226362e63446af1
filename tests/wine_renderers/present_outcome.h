// What the windowed present probe saw on the screen, as its exit code.
#pragma once

namespace present_probe {

enum class PresentOutcome : int {
  FramesShown = 0,     // the window's area shows the back surface's fill colour
  Black = 1,           // the window's area stays black
  OtherColour = 2,     // anything else (the desktop, a partial frame)
  SurfaceRefused = 3,  // DirectDraw would not make the back surface
  SetupFailed = 4,     // a window or another DirectDraw step failed
};

}  // namespace present_probe

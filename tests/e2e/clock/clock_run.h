// Starting the windowed saver with a clock that rests in the middle of the screen, and waiting
// for a capture that shows the expected face.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "e2e/clock/clock_face.h"
#include "e2e/harness/harness.h"

namespace clock_e2e {

// Settings that make the clock rest: no sway, followers that land on their leaders.
std::vector<std::string> RestingSettings(std::vector<std::string> more = {});

// Where the resting clock's centre settles: the middle of the saver's window, which covers the
// screen.
POINT RestingCentre();

// Polls captures until one shows the face (see FaceDifferencesNear), for up to `timeout_ms`;
// empty on success, else the differences of the last capture.
std::string WaitForFace(const FacePictures& pictures, DWORD timeout_ms, e2e::Screenshot* shot);

// True when a visible message box of the process is on screen.
bool ShowsMessageBox(const e2e::Process& process);

}  // namespace clock_e2e

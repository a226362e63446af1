// The preview's child window over a host window, and its message loop (Windows only).
#pragma once

#include <windows.h>

namespace velmora::preview {

// Ends the loop when the child window is closed or destroyed; a paint request is left to
// the next timed draw.
LRESULT CALLBACK PreviewWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Covers `host` with the child window and draws until the child goes. The caller has made
// sure that `host` names a window.
void RunPreviewOn(HWND host);

}  // namespace velmora::preview

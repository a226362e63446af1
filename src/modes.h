// The program's three modes, each from its start to a clean end: when one returns, every form,
// control, timer and window it made is gone, and the program may end. Each first makes the process
// aware of the display scale as its mode wants (monitors/dpi_awareness.h).
#pragma once

namespace velmora {

// The full-screen saver (SaverForm as the main form, the setup dialog made hidden beside it).
void RunSaverMode();
// The setup dialog (SetupForm as the main form).
void RunSetupMode();
// The preview in the host's window (RunPreview, preview/preview_window.h), without the application
// object.
void RunPreviewMode();

}  // namespace velmora

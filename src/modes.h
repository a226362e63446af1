// The program's two modes on the application object, each from its start to a clean end: when one
// returns, every form, control and timer it made is gone, and the program may end. The third mode,
// the preview, is RunPreview (preview/preview_window.h).
#pragma once

namespace velmora {

// The full-screen saver (SaverForm as the main form, the setup dialog made hidden beside it).
void RunSaverMode();
// The setup dialog (SetupForm as the main form).
void RunSetupMode();

}  // namespace velmora

// The live preview inside the host's preview window.
#pragma once

namespace velmora::preview {

// Covers the host window named by argument 2 of the command line and draws until it goes.
void RunPreview();

}  // namespace velmora::preview

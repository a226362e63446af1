// The preview window and its message loop.
#include "preview/preview_window.h"

void RunPreview() {}

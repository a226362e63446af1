// Wine presents DirectDraw through OpenGL by default, and on a plain X server without GL output
// the saver's frames never reach a screen capture. Each test run owns its Wine prefix, so a test
// may switch that prefix to Wine's GDI renderer before any saver starts.
#pragma once

namespace e2e {

void UseWineGdiRenderer();

}  // namespace e2e

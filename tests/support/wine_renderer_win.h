// Wine presents DirectDraw through OpenGL by default, and on a plain X server without GL output a
// windowed program's frames may never reach a screen capture. Each test run owns its Wine prefix,
// so a test or a measured run may switch that prefix to Wine's GDI renderer before any saver
// starts. On Windows the keys are ignored.
#pragma once

namespace test_support {

void UseWineGdiRenderer();
// Wine's Direct3D hands drawing to a worker thread that spins while it waits; measured runs turn
// it off so that CPU time counts drawing, not spinning.
void TurnOffWineDrawingThread();

}  // namespace test_support

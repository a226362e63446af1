// Wine presents DirectDraw through OpenGL by default, which on Xvfb is software OpenGL: the
// windowed saver shows its frames but draws about 8 a second, and the full-screen saver's flips
// never reach a screen capture. Tests that count on frames at speed or full screen switch their
// Wine prefix (each test run owns one) to Wine's GDI renderer before any saver starts; the
// default renderer has tests of its own (wine_renderers, run_script). On Windows the keys are
// ignored.
#pragma once

namespace test_support {

void UseWineGdiRenderer();
// Whether a window's device context shows what DirectDraw presented in it: on Windows, and under
// Wine's GDI renderer when it was set before this process started (Wine's default renderer
// presents past the window's pixels that GDI reads).
bool PresentsReachWindowPixels();
// Wine's Direct3D hands drawing to a worker thread that spins while it waits; measured runs turn
// it off so that CPU time counts drawing, not spinning, or compare runs with and without it.
void SetWineDrawingThread(bool on);

}  // namespace test_support

// Wine presents DirectDraw through OpenGL by default, which on Xvfb is software OpenGL: the
// windowed saver shows its frames but draws about 8 a second, and the full-screen saver's flips
// never reach a screen capture. Tests that count on frames at speed or full screen switch their
// Wine prefix (each test run owns one) to Wine's GDI renderer before any saver starts; the
// default renderer has tests of its own (wine_renderers, run_script). On Windows the keys are
// ignored.
// In-process tests cannot switch: Wine reads the renderer once, as the process loads Direct3D.
// Those that read presented frames back, or run full screen, belong to suites named Gdi*, which
// the test "win_gdi_renderer" runs under the GDI renderer and the tests "win_N_of_M" leave out.
// They fail where presents cannot reach the window's pixels rather than skip their checks, so that
// a suite renamed out of that pattern fails in those instead of passing unchecked.
#pragma once

namespace test_support {

inline constexpr char kNeedsGdiRenderer[] =
    "presents do not reach the window's pixels here: under Wine this test needs the GDI "
    "renderer set before the process starts (VELMORA_WINE_RENDERER=gdi, as the test "
    "\"win_gdi_renderer\" runs the Gdi* suites)";

void UseWineGdiRenderer();
// Whether a window's device context shows what DirectDraw presented in it: on Windows, and under
// Wine's GDI renderer when it was set before this process started (Wine's default renderer
// presents past the window's pixels that GDI reads).
bool PresentsReachWindowPixels();
// Wine's Direct3D hands drawing to a worker thread that spins while it waits; measured runs turn
// it off so that CPU time counts drawing, not spinning, or compare runs with and without it.
void SetWineDrawingThread(bool on);

}  // namespace test_support

// Everything the measured run reaches inside the saver beyond its form's frame handler: the
// display objects of its ClockDevice and the switches kept for comparison runs, through the
// tests' probe. Kept in one place so that each use is easy to find when those objects move.
#pragma once

#include "base/geometry.h"
#include "bitmap/image.h"
#include "dxdraw/surface_win.h"
#include "present/present_pacing_win.h"
#include "saver/Unit1.h"

namespace saver_costs {

// The saver's form, windowed at the desktop's size, its frames driven by the measured run rather
// than by the idle loop (which calls the same handler while it has no message).
TForm1* OpenWindowedSaver();
// The same form in front, its display made full screen (a flip chain in a mode of its own), as
// the saver's "fullscreen" setting runs it.
TForm1* OpenFullScreenSaver();

// Presents paced to the display's refresh (as the saver runs), or as fast as they come.
void SetPaced(TForm1& form, bool paced);
// What paced the presents so far; NotYet before the first windowed present.
present::RefreshWaitKind PacedBy(TForm1& form);
// Draws and copies every frame whole (as before changed parts), or only what changed.
void SetDrawWhole(TForm1& form, bool whole);
// Puts `picture` in as the background and makes its surfaces now, not in the next frame.
void UseBackground(TForm1& form, const velmora::Image& picture);
// Tiles the background over the whole back surface at `offset`, straight onto it.
void DrawBackground(TForm1& form, velmora::Offset offset);
// Twelve numeral pictures of `picture`, so that the picture numerals can be timed.
void LoadNumeralPictures(TForm1& form, const velmora::Image& picture);
// The whole back surface copied to the screen as a frame's present copies it: the bare loop.
void PresentWhole(TForm1& form);
// The second hand's dot, which a frame blits 46 times.
dxdraw::TDirectDrawSurface& DotSurface(TForm1& form);

}  // namespace saver_costs

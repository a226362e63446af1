// Everything the measured run reaches inside the saver beyond its form's frame handler: the form
// made with the delivery a comparison run needs, and its clock's display, all through their
// public interfaces. Kept in one place so that each use is easy to find when those objects move.
#pragma once

#include <string>

#include "base/geometry.h"
#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "present/delivery_options.h"
#include "present/present_pacing_win.h"
#include "saver/saver_form_win.h"

namespace saver_costs {

// The saver's form, windowed at the desktop's size, its display made and its pictures in it, its
// frames driven by the measured run rather than by the idle loop (which calls the same handler
// while it has no message). Its frames are delivered as `delivery` says (as the saver runs by
// default), and its pictures read from the "pict" folder of `module_folder` (the program's own
// by default).
velmora::saver::SaverForm* OpenWindowedSaver(const velmora::present::DeliveryOptions& delivery = {},
                                             const std::wstring& module_folder = {});
// The same form in front, its display made full screen (a flip chain in a mode of its own), as
// the saver's "fullscreen" setting runs it.
velmora::saver::SaverForm* OpenFullScreenSaver(
    const velmora::present::DeliveryOptions& delivery = {});

// The form's clock display.
velmora::saver::ClockDisplay& Display(velmora::saver::SaverForm& form);
// What paced the presents so far; NotYet before the first windowed present.
velmora::present::RefreshWaitKind PacedBy(velmora::saver::SaverForm& form);
// Puts `picture` in as the background and makes the display's objects with it now, not in the
// next frame.
void UseBackground(velmora::saver::SaverForm& form, const velmora::bitmap::Image& picture);
// Lays the background over the whole back surface at `offset`, as a frame drawn whole lays it.
void DrawBackground(velmora::saver::SaverForm& form, velmora::Offset offset);

}  // namespace saver_costs

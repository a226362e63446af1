// How a display paints and presents its frames, fixed when its painter and presenter are made:
// as the saver runs by default; comparison runs and tests choose frames drawn whole, presents
// unpaced, one route of the windowed copy, or text always written on the canvas.
#pragma once

namespace velmora::present {

// The way a windowed frame reaches the window.
enum class CopyRoute {
  Automatic,       // through GDI where DirectDraw has no 3D hardware, else the primary surface
  Gdi,             // through GDI, from the back surface's memory
  PrimarySurface,  // through DirectDraw's primary surface
};

struct DeliveryOptions {
  // A windowed display fills, lays its backdrop and copies every frame whole, as a flip chain is
  // drawn, instead of only what changed.
  bool draw_whole = false;
  // Presents wait until the display is due to refresh; unpaced, they go as soon as they are made.
  bool paced = true;
  CopyRoute route = CopyRoute::Automatic;
  // Text comes from stamps where they give the canvas's pixels; off, it is always written on the
  // canvas.
  bool text_stamps = true;
};

}  // namespace velmora::present

// The saver's drawing layer behind the frame composition's narrow interface.
#include "saver/saver_display_win.h"

#include "winui/text.h"

namespace velmora {

void SaverDisplay::WriteText(int32_t x, int32_t y, std::string_view text) {
  display_.BackSurface().WriteText(x, y, winui::Widen(text));
}

void SaverDisplay::BlitPicture(ClockSurface picture, int32_t x, int32_t y) {
  dxdraw::TDirectDrawSurface& source = surface_of_(picture);
  display_.BackSurface().BlitSurface(x, y, source.PictureRect(), source, true);
}

}  // namespace velmora

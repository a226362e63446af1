// A window's presents, made when the loop found the display refreshed: the parts that changed
// since the last copy while the screen still shows it, else the whole; through GDI or the primary
// surface.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "present/presenter_win.h"

namespace velmora::present {

class WindowedPresenter final : public Presenter {
 public:
  WindowedPresenter(dxdraw::TDXDraw& device, const winui::DisplayWindow& window,
                    const DeliveryOptions& options);

  bool KeepsLastFrame() const override { return true; }
  // The route is chosen as the options say; by default through GDI where DirectDraw has no 3D
  // hardware: its own copy to a window is drawn by the processor through GDI then as well, and
  // costs a copy of the whole primary however little changed (so under Wine's GDI renderer);
  // with 3D hardware, its copy is the one sure to reach the screen (Wine's OpenGL renderer shows
  // the window's GDI pixels under its own drawing).
  void Reset() override;
  void Invalidate() override;
  void InvalidateScreen() override { shown_at_.reset(); }
  // At once: the loop has waited.
  bool ReadyToDraw() override { return true; }
  // The parts in `changes` while the screen still shows the last copy, else the whole (a first
  // frame, the window painted over or moved, a copy that failed); stretched when the window and
  // the back surface differ in size.
  void Present(const FrameChanges& changes) override;

 private:
  // Copies `parts` of the back surface to the window, at `screen` on the screen, one to one; true
  // when they reached it.
  bool CopyParts(const std::vector<velmora::Rect>& parts, const velmora::Rect& screen);

  bool through_gdi_ = false;
  // Where the last copy went on the screen, and the window's paint count then, while the screen
  // still shows it whole.
  std::optional<velmora::Rect> shown_at_;
  uint64_t shown_paints_ = 0;
};

}  // namespace velmora::present

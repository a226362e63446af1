// Text drawn once into small surfaces ("stamps") and then blitted, transparently, wherever it is
// written again: the same pixels as writing it on the back surface's canvas, without taking the
// canvas every frame. For one display's back surface and its canvas style. Smoothed text (an
// outline font at a scaled screen's size) is stamped too, and used only over black, where its
// blended edges come out as the canvas would blend them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/surface_win.h"

namespace velmora::dxdraw {
class TDXDraw;
}

namespace velmora::present {

// Whether every pixel of the back surface inside an area is black now.
using BlackUnder = std::function<bool(const velmora::Rect& area)>;

class TextStamps {
 public:
  // Stamps kept at most; the least recently used goes first.
  static constexpr size_t kCapacity = 16;

  explicit TextStamps(dxdraw::TDXDraw& display);
  ~TextStamps();
  TextStamps(const TextStamps&) = delete;
  TextStamps& operator=(const TextStamps&) = delete;

  // Blits `text` onto the back surface from its stamp (made now if needed), with the text's
  // top-left corner at `at`, and gives the area it changed: the box around the text's pixels,
  // inside the area dxdraw::TDirectDrawSurface::WriteText gives (which leaves a margin for
  // glyphs it cannot see), not clipped to the surface; empty for text without pixels.
  // Nothing is drawn and nothing given when a stamp would not be exact: text on an opaque box,
  // black text (it would vanish under the colour key), text that overruns the stamp, or text of
  // more than one colour (a smoothed font, whose edges blend with what lies under them) where
  // `black_under` does not say the area is black (null: nothing is known to be black); nor when a
  // stamp cannot be made (its surface not created, drawn on or read). The caller then writes on
  // the canvas, and a style that could not be stamped stays on the canvas until the stamps are
  // reset. A change of the back surface's style resets the stamps by itself.
  std::optional<velmora::Rect> Write(velmora::Point at, std::wstring_view text,
                                     const BlackUnder& black_under = {});

  // Frees every stamp: due when the back surface is made again or restored, and before the
  // display lets its DirectDraw object go.
  void Reset();

  // For tests: stamps held now, and whether one of them is for `text`.
  size_t Count() const { return stamps_.size(); }
  bool Holds(std::wstring_view text) const;

 private:
  struct Stamp {
    std::wstring text;
    std::unique_ptr<dxdraw::TDirectDrawSurface> surface;
    velmora::Point extent;  // the text's width and height
    velmora::Rect ink;      // the box around the text's pixels on the stamp
    uint64_t last_use = 0;
    bool smoothed = false;  // more than one colour: exact over black only
  };

  Stamp* Find(std::wstring_view text);
  // Nothing when the text does not come out exact in a stamp; throws when the stamp cannot be
  // made.
  Stamp* Make(std::wstring_view text);
  // Frees the stamps and writes this style on the canvas until they are reset.
  void GiveUp();

  dxdraw::TDXDraw& display_;
  dxdraw::CanvasStyle style_;  // the style the stamps were made in
  bool canvas_only_ = false;   // the style's text cannot be stamped
  bool smoothed_ = false;      // the style's text has come out smoothed
  // A surface of one pixel in the style, for measuring text before its stamp is made.
  std::unique_ptr<dxdraw::TDirectDrawSurface> measure_;
  std::vector<Stamp> stamps_;
  uint64_t uses_ = 0;
};

}  // namespace velmora::present

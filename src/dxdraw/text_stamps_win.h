// Text drawn once into small surfaces ("stamps") and then blitted, transparently, wherever it is
// written again: the same pixels as writing it on the back surface's canvas, without taking the
// canvas every frame. For one display's back surface and its canvas style.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "dxdraw/surface_win.h"

namespace dxdraw {

class TDXDraw;

class TextStamps {
 public:
  // Stamps kept at most; the least recently used goes first.
  static constexpr size_t kCapacity = 16;

  explicit TextStamps(TDXDraw& display);
  ~TextStamps();
  TextStamps(const TextStamps&) = delete;
  TextStamps& operator=(const TextStamps&) = delete;

  // Blits `text` onto the back surface from its stamp (made now if needed), with the text's
  // top-left corner at `at`, and gives the area it may have changed: the stamp's rectangle at its
  // place, the same area as TDirectDrawSurface::WriteText gives, not clipped to the surface.
  // Nothing is drawn and nothing given when a stamp would not be exact: text on an opaque box,
  // black text (it would vanish under the colour key), or a canvas style whose text has more
  // than one colour (smoothed fonts), or overruns the stamp; nor when a stamp cannot be made
  // (its surface not created, drawn on or read). The caller then writes on the canvas, and a
  // style that could not be stamped stays on the canvas until the stamps are forgotten. A change
  // of the back surface's style forgets the stamps by itself.
  std::optional<velmora::Rect> Write(velmora::Point at, std::wstring_view text);

  // Frees every stamp: due when the back surface is made again or restored, and before the
  // display lets its device go.
  void Forget();

  // Stamps held now, and whether one of them is for `text`.
  size_t Count() const { return stamps_.size(); }
  bool Holds(std::wstring_view text) const;

 private:
  struct Stamp {
    std::wstring text;
    std::unique_ptr<TDirectDrawSurface> surface;
    velmora::Point extent;  // the text's width and height
    uint64_t last_use = 0;
  };

  Stamp* Find(std::wstring_view text);
  // Nothing when the text does not come out exact in a stamp; throws when the stamp cannot be
  // made.
  Stamp* Make(std::wstring_view text);
  // Frees the stamps and writes this style on the canvas until they are forgotten.
  void GiveUp();

  TDXDraw& display_;
  CanvasStyle style_;         // the style the stamps were made in
  bool canvas_only_ = false;  // the style's text cannot be stamped
  // A surface of one pixel in the style, for measuring text before its stamp is made.
  std::unique_ptr<TDirectDrawSurface> measure_;
  std::vector<Stamp> stamps_;
  uint64_t uses_ = 0;
};

}  // namespace dxdraw

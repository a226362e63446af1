// A frame target that records what a frame draws, for checking positions and overlap order, and
// that can paint what it recorded into a picture to look at (pictures as boxes in their role's
// colour, text as white boxes). Portable; builds everywhere the saver's core does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "clock/frame_target.h"

namespace test_support {

using velmora::Point;
using velmora::Rect;
using velmora::clock::ClockPicture;

struct Drawn {
  enum Kind { Fill, Background, Text, Blit, Present } kind;
  velmora::clock::ClockPicture picture = ClockPicture::Centre;  // Blit
  Point at;                                                     // Text, Blit
  std::string text;                                             // Text
  velmora::Offset offset = {};                                  // Background
  bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& d, std::ostream* out);

// A drawing with no position: fill, present.
inline Drawn Mark(Drawn::Kind kind) {
  return {kind, velmora::clock::ClockPicture::Centre, {}, {}};
}
inline Drawn BlitAt(velmora::clock::ClockPicture picture, int32_t x, int32_t y) {
  return {Drawn::Blit, picture, {x, y}, {}};
}
inline Drawn TextAt(std::string text, int32_t x, int32_t y) {
  return {Drawn::Text, velmora::clock::ClockPicture::Centre, {x, y}, std::move(text)};
}
inline Drawn BackgroundAt(double x, double y) {
  return {Drawn::Background, velmora::clock::ClockPicture::Centre, {}, {}, {x, y}};
}

class RecordingFrameTarget : public velmora::clock::FrameTarget {
 public:
  std::map<velmora::clock::ClockPicture, std::pair<int32_t, int32_t>> sizes;  // default 5 x 5
  Rect surface{0, 0, 800, 600};
  // Called before each recorded drawing; throw from it to make that drawing fail.
  std::function<void(const Drawn&)> fail_on;

  std::vector<Drawn> drawn;

  void FillSurface() override;
  void DrawBackground(velmora::Offset offset) override;
  void WriteText(Point at, std::string_view text) override;
  void BlitPicture(velmora::clock::ClockPicture picture, Point at) override;
  Rect PictureRect(velmora::clock::ClockPicture picture) override;
  Rect SurfaceRect() override { return surface; }
  void PresentFrame() override;

  std::vector<Drawn> Blits() const { return Only(Drawn::Blit); }
  std::vector<Drawn> Texts() const { return Only(Drawn::Text); }
  std::vector<Drawn> BlitsOf(velmora::clock::ClockPicture picture) const;

  // What was drawn since the last present (or since the start), painted on a surface of the
  // given size as 0x00RRGGBB pixels, rows from the top.
  std::vector<uint32_t> Paint(int32_t width, int32_t height) const;
  // The same written as a bitmap file; false when it cannot be written.
  bool SavePicture(const std::string& path, int32_t width, int32_t height) const;

 private:
  void Record(const Drawn& d);
  std::vector<Drawn> Only(Drawn::Kind kind) const;
};

}  // namespace test_support

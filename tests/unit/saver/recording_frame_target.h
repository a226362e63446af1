// A frame target that records what a frame draws, for checking positions and overlap order.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "saver/frame_composer.h"

namespace velmora::testing {

struct Drawn {
  enum Kind { Fill, Sprites, Canvas, Text, Release, Blit, Present } kind;
  ClockSurface picture = ClockSurface::Centre;  // Blit
  int32_t x = 0, y = 0;                         // Text, Blit
  std::string text;                             // Text
  bool operator==(const Drawn&) const = default;
};

inline void PrintTo(const Drawn& d, std::ostream* out) {
  static const char* const kNames[] = {"Fill",    "Sprites", "Canvas", "Text",
                                       "Release", "Blit",    "Present"};
  *out << kNames[d.kind];
  if (d.kind == Drawn::Blit) *out << " surface " << static_cast<int>(d.picture);
  if (d.kind == Drawn::Text) *out << " \"" << d.text << "\"";
  if (d.kind == Drawn::Blit || d.kind == Drawn::Text) *out << " at " << d.x << "," << d.y;
}

// A drawing with no position: fill, sprites, canvas, release, present.
inline Drawn Mark(Drawn::Kind kind) {
  return {kind, ClockSurface::Centre, 0, 0, {}};
}
inline Drawn BlitAt(ClockSurface picture, int32_t x, int32_t y) {
  return {Drawn::Blit, picture, x, y, {}};
}
inline Drawn TextAt(std::string text, int32_t x, int32_t y) {
  return {Drawn::Text, ClockSurface::Centre, x, y, std::move(text)};
}

class RecordingFrameTarget : public FrameTarget {
 public:
  bool ready = true;
  int32_t fps = 0;
  double engine_x = 0, engine_y = 0;
  int engine_moves = 0;
  std::map<ClockSurface, std::pair<int32_t, int32_t>> sizes;  // default 5 x 5
  // Called before each recorded drawing; throw from it to make that drawing fail.
  std::function<void(const Drawn&)> fail_on;

  std::vector<Drawn> drawn;
  bool canvas_taken = false;
  int blits_with_canvas_taken = 0;  // DirectDraw refuses these
  int ready_checks = 0;

  bool SurfaceReady() override {
    ++ready_checks;
    return ready;
  }
  void FillSurface(uint32_t colour) override {
    EXPECT_EQ(colour, 0u);
    Record(Mark(Drawn::Fill));
  }
  double EngineX() const override { return engine_x; }
  double EngineY() const override { return engine_y; }
  void SetEngineOffset(double x, double y) override {
    engine_x = x;
    engine_y = y;
    ++engine_moves;
  }
  void DrawSprites() override { Record(Mark(Drawn::Sprites)); }
  void SurfaceCanvas() override {
    Record(Mark(Drawn::Canvas));
    canvas_taken = true;
  }
  void WriteText(int32_t x, int32_t y, std::string_view text) override {
    EXPECT_TRUE(canvas_taken) << "text without a canvas: " << text;
    Record(TextAt(std::string(text), x, y));
  }
  void ReleaseCanvas() override {
    Record(Mark(Drawn::Release));
    canvas_taken = false;
  }
  void BlitPicture(ClockSurface picture, int32_t x, int32_t y) override {
    if (canvas_taken) ++blits_with_canvas_taken;
    Record(BlitAt(picture, x, y));
  }
  int32_t PictureWidth(ClockSurface picture) override { return Size(picture).first; }
  int32_t PictureHeight(ClockSurface picture) override { return Size(picture).second; }
  void PresentFrame() override {
    if (canvas_taken) ++blits_with_canvas_taken;
    Record(Mark(Drawn::Present));
  }
  int32_t FramesPerSecond() override { return fps; }

  std::vector<Drawn> Blits() const { return Only(Drawn::Blit); }
  std::vector<Drawn> Texts() const { return Only(Drawn::Text); }
  std::vector<Drawn> BlitsOf(ClockSurface picture) const {
    std::vector<Drawn> result;
    for (const Drawn& d : drawn) {
      if (d.kind == Drawn::Blit && d.picture == picture) result.push_back(d);
    }
    return result;
  }

 private:
  void Record(const Drawn& d) {
    if (fail_on) fail_on(d);
    drawn.push_back(d);
  }
  std::pair<int32_t, int32_t> Size(ClockSurface picture) const {
    const auto found = sizes.find(picture);
    return found == sizes.end() ? std::pair<int32_t, int32_t>{5, 5} : found->second;
  }
  std::vector<Drawn> Only(Drawn::Kind kind) const {
    std::vector<Drawn> result;
    for (const Drawn& d : drawn) {
      if (d.kind == kind) result.push_back(d);
    }
    return result;
  }
};

}  // namespace velmora::testing

// Which pixels each drawing of a clock frame lights, from its top-left corner: the built-in
// pictures' pixels that are not black (black is transparent), and the numerals' text as the
// saver's font lights it (measured under Wine: bench/numeral_text.h). Portable.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/recording_frame_target.h"

namespace wear_map {

struct LitPixel {
  int16_t dx, dy;
};
using LitMask = std::vector<LitPixel>;

// What a drawing is taken to light: its pixels that are lit, or the whole box it is drawn in
// (the picture's rectangle, the text's extent).
enum class Coverage { LitPixels, Boxes };

class ClockMasks {
 public:
  // The built-in pictures in their roles, as a saver without a picture folder draws them.
  explicit ClockMasks(Coverage coverage);
  // What the drawing lights; nothing for a fill or a present. Throws for a background (a saver
  // without a picture folder draws none) and for text not measured.
  const LitMask& Of(const test_support::Drawn& drawn) const;

 private:
  std::map<velmora::clock::ClockPicture, LitMask> pictures_;
  std::map<std::string, LitMask, std::less<>> texts_;
  LitMask nothing_;
};

}  // namespace wear_map

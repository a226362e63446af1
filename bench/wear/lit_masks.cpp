// The lit pixels of the built-in pictures and of the measured numeral text.
#include "wear/lit_masks.h"

#include <stdexcept>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"
#include "clock/builtin_pictures.h"
#include "numeral_text.h"

namespace wear_map {
namespace {

using velmora::clock::BuiltinPicture;
using velmora::clock::ClockPicture;

// Lists every offset of the rectangle, row by row, and gives an empty mask when either side is 0.
// Offsets are narrowed to 16 bits, so a side may be at most 32768.
LitMask Box(int32_t width, int32_t height) {
  LitMask mask;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      mask.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  return mask;
}

LitMask PictureMask(BuiltinPicture item, Coverage coverage) {
  const velmora::bitmap::Image picture = velmora::bitmap::DecodePackedBitmap(
      velmora::clock::BuiltinPictureBytes(item), velmora::bitmap::kLargestBuiltinPicturePixels);
  if (coverage == Coverage::Boxes) return Box(picture.width, picture.height);
  LitMask mask;
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x)
      if (picture.At(x, y) != 0) mask.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  return mask;
}

// The box starts at the text's own corner, but the lit pixels are shifted by lit_left and lit_top:
// with 1 and 4, a '#' in column 3 of row 2 becomes the offset (4, 6).
LitMask TextMask(const NumeralText& text, Coverage coverage) {
  if (coverage == Coverage::Boxes) return Box(text.extent_width, text.extent_height);
  LitMask mask;
  // The table ends at its first null row or after 24 rows, and each row at its own terminating
  // zero, so rows may differ in length.
  for (int row = 0; row < 24 && text.lit_rows[row]; ++row)
    for (int x = 0; text.lit_rows[row][x]; ++x)
      if (text.lit_rows[row][x] == '#')
        mask.push_back(
            {static_cast<int16_t>(text.lit_left + x), static_cast<int16_t>(text.lit_top + row)});
  // A count that disagrees with the table stops the construction of the masks, before a frame
  // could be counted with wrong pixels.
  if (static_cast<int>(mask.size()) != text.lit_count)
    throw std::logic_error(std::string("the measured table of ") + text.text + " is not whole");
  return mask;
}

}  // namespace

// Decodes and measures everything once, so that Of only looks masks up for each drawing. Only four
// picture roles are entered; Of throws for a picture in another role.
ClockMasks::ClockMasks(Coverage coverage) {
  // The roles each built-in picture takes (clock_pictures.cpp).
  pictures_[ClockPicture::Centre] = PictureMask(BuiltinPicture::GreenDot, coverage);
  pictures_[ClockPicture::Second] = PictureMask(BuiltinPicture::GreenDot, coverage);
  pictures_[ClockPicture::Minute] = PictureMask(BuiltinPicture::YellowDot, coverage);
  pictures_[ClockPicture::Hour] = PictureMask(BuiltinPicture::RedDot, coverage);
  for (const NumeralText& text : kNumeralTexts) texts_[text.text] = TextMask(text, coverage);
}

// The reference points into this object's own masks, so it must not outlive the object.
const LitMask& ClockMasks::Of(const test_support::Drawn& drawn) const {
  switch (drawn.kind) {
    case test_support::Drawn::Blit: {
      const auto found = pictures_.find(drawn.picture);
      if (found == pictures_.end()) throw std::logic_error("a numeral picture, with no folder");
      return found->second;
    }
    case test_support::Drawn::Text: {
      const auto found = texts_.find(drawn.text);
      if (found == texts_.end())
        throw std::invalid_argument("no measured text \"" + drawn.text + "\"");
      return found->second;
    }
    case test_support::Drawn::Background:
      throw std::logic_error("a background, with no picture folder");
    default:
      return nothing_;
  }
}

}  // namespace wear_map

// Run-length decoding: the escapes of both compressed formats, clipped to the picture.
#include "bitmap/bitmap_rle.h"

#include <algorithm>

namespace velmora::bitmap {
namespace {

// The pen of a compressed stream. Its position is kept in 64 bits: deltas only ever add, so it
// can pass any edge but never wrap around into the picture again.
class RlePen {
 public:
  RlePen(Image& image, const IndexColours& colours) : image_(image), colours_(colours) {}

  void Put(uint8_t index) {
    if (x_ < Width() && y_ < Height()) Row()[x_] = colours_[index];
    ++x_;
  }
  void NextLine() {
    x_ = 0;
    ++y_;
    Keep();
  }
  void Move(uint8_t right, uint8_t up) {
    x_ += right;
    y_ += up;
    Keep();
  }
  void Keep() { kept_x_ = x_; }
  // Takes back what was drawn since the last end of line or delta: all of it on this row.
  void Unfinished() {
    if (y_ >= Height() || kept_x_ >= Width()) return;
    std::fill(Row() + kept_x_, Row() + std::min(x_, Width()), colours_[0]);
  }
  bool PastTheTop() const { return y_ >= Height(); }

 private:
  uint64_t Width() const { return static_cast<uint64_t>(image_.width); }
  uint64_t Height() const { return static_cast<uint64_t>(image_.height); }
  uint32_t* Row() {
    const size_t from_top = static_cast<size_t>(Height() - 1 - y_);
    return &image_.pixels[from_top * static_cast<size_t>(Width())];
  }

  Image& image_;
  const IndexColours& colours_;
  uint64_t x_ = 0, y_ = 0;
  uint64_t kept_x_ = 0;
};

}  // namespace

void DecodeRle(std::span<const uint8_t> stream, bool four_bits, bool cut_short,
               const IndexColours& colours, Image& image) {
  std::fill(image.pixels.begin(), image.pixels.end(), colours[0]);
  RlePen pen(image, colours);
  size_t at = 0;
  while (at + 2 <= stream.size() && !pen.PastTheTop()) {
    const uint8_t count = stream[at], value = stream[at + 1];
    at += 2;
    if (count > 0) {
      // A run: one index, or two alternating ones in the two halves of the byte.
      for (uint8_t i = 0; i < count; ++i)
        pen.Put(four_bits ? (i % 2 ? value & 15 : value >> 4) : value);
      continue;
    }
    if (value == 0) {
      pen.NextLine();
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      pen.Keep();
      if (at + 2 > stream.size()) return;
      pen.Move(stream[at], stream[at + 1]);
      at += 2;
    } else {
      // An absolute run of `value` indices, padded to an even number of bytes; one that the
      // stream's end cuts short draws the indices it has.
      const size_t bytes = four_bits ? (value + 1u) / 2 : value;
      for (uint8_t i = 0; i < value; ++i) {
        const size_t byte_at = at + (four_bits ? i / 2 : i);
        if (byte_at >= stream.size()) break;
        pen.Put(four_bits ? (i % 2 ? stream[byte_at] & 15 : stream[byte_at] >> 4)
                          : stream[byte_at]);
      }
      at += bytes + bytes % 2;
    }
  }
  if (!cut_short) pen.Unfinished();
}

}  // namespace velmora::bitmap

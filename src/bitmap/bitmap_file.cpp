// Decoding the pixels of .bmp files whose layout has been checked.
#include "bitmap/bitmap_file.h"

#include <bit>
#include <vector>

#include "bitmap/bitmap_rle.h"

namespace velmora::bitmap {
namespace {

// One colour channel of a packed pixel, widened or narrowed to 8 bits: a narrow channel's bits
// go to the top of the byte and are repeated once below them, a wide one keeps its top 8 bits.
class Channel {
 public:
  explicit Channel(uint32_t mask)
      : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), length_(std::popcount(mask)) {}

  uint32_t operator()(uint32_t pixel) const {
    if (mask_ == 0) return 0;
    const uint32_t value = (pixel & mask_) >> shift_;
    if (length_ >= 8) return value >> (length_ - 8);
    const uint32_t top = value << (8 - length_);
    return (top | top >> length_) & 0xFF;
  }

 private:
  uint32_t mask_;
  int shift_;
  int length_;
};

IndexColours ColourTable(std::span<const uint8_t> file, const BitmapLayout& layout) {
  IndexColours colours{};  // indices past the table are black
  for (uint32_t i = 0; i < layout.palette_entries; ++i) {
    const uint8_t* entry = &file[layout.palette_offset + uint64_t{i} * layout.palette_entry_size];
    colours[i] =
        static_cast<uint32_t>(entry[2]) << 16 | static_cast<uint32_t>(entry[1]) << 8 | entry[0];
  }
  return colours;
}

void DecodeRows(std::span<const uint8_t> file, const BitmapLayout& layout,
                const IndexColours& colours, Image& image) {
  const Channel red(layout.red_mask), green(layout.green_mask), blue(layout.blue_mask);
  const uint16_t bits = layout.bit_count;
  for (int32_t row = 0; row < layout.height; ++row) {
    const int32_t y = layout.top_down ? row : layout.height - 1 - row;
    const uint8_t* data = &file[layout.pixel_offset + layout.stride * static_cast<uint64_t>(row)];
    uint32_t* out = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(layout.width)];
    for (int32_t x = 0; x < layout.width; ++x) {
      if (bits <= 8) {
        const uint64_t bit = static_cast<uint64_t>(x) * bits;
        const uint32_t shift = 8 - bits - static_cast<uint32_t>(bit % 8);
        out[x] = colours[(data[bit / 8] >> shift) & ((1u << bits) - 1)];
      } else if (bits == 24) {
        const uint8_t* p = data + static_cast<size_t>(x) * 3;
        out[x] = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
      } else {
        const uint8_t* p = data + static_cast<size_t>(x) * (bits / 8);
        uint32_t pixel = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
        if (bits == 32)
          pixel |= static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        out[x] = red(pixel) << 16 | green(pixel) << 8 | blue(pixel);
      }
    }
  }
}

}  // namespace

Image DecodeBitmapFile(std::span<const uint8_t> file, uint64_t max_pixels) {
  const BitmapLayout layout = ReadBitmapLayout(file, max_pixels);
  Image image;
  image.width = layout.width;
  image.height = layout.height;
  image.pixels.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height));
  const IndexColours colours = ColourTable(file, layout);
  if (layout.coding == BitmapCoding::kRle8 || layout.coding == BitmapCoding::kRle4) {
    DecodeRle(file.subspan(layout.pixel_offset, layout.pixel_bytes),
              layout.coding == BitmapCoding::kRle4, layout.stream_cut_short, colours, image);
  } else {
    DecodeRows(file, layout, colours, image);
  }
  return image;
}

Image DecodePackedBitmap(std::span<const uint8_t> bitmap, uint64_t max_pixels) {
  // A stand-in file header whose pixel offset of 0 places the pixels after the colour table.
  std::vector<uint8_t> file(14, 0);
  file[0] = 'B';
  file[1] = 'M';
  file.insert(file.end(), bitmap.begin(), bitmap.end());
  return DecodeBitmapFile(file, max_pixels);
}

}  // namespace velmora::bitmap

// Validation and decoding of .bmp files; nothing here trusts a size the file states.
#include "bitmap/bitmap_file.h"

#include <bit>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint64_t kFileHeaderSize = 14;

[[noreturn]] void Refuse(const std::string& why) {
  throw std::runtime_error("Bitmap image is not valid: " + why);
}

uint32_t Read32(std::span<const uint8_t> file, uint64_t at) {
  if (at + 4 > file.size()) Refuse("file is truncated");
  return static_cast<uint32_t>(file[at]) | static_cast<uint32_t>(file[at + 1]) << 8 |
         static_cast<uint32_t>(file[at + 2]) << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
}

uint16_t Read16(std::span<const uint8_t> file, uint64_t at) {
  if (at + 2 > file.size()) Refuse("file is truncated");
  return static_cast<uint16_t>(file[at] | file[at + 1] << 8);
}

// Scales a masked colour channel to 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint64_t max = static_cast<uint64_t>(mask >> shift);
  const uint64_t value = (pixel & mask) >> shift;
  return static_cast<uint32_t>(value * 255 / max);
}

// packed: the file header is a stand-in and the pixels follow the colour table.
BitmapLayout ReadLayout(std::span<const uint8_t> file, bool packed) {
  if (file.size() < kFileHeaderSize + 12) Refuse("file is truncated");
  if (file[0] != 'B' || file[1] != 'M') Refuse("no bitmap signature");
  BitmapLayout layout;
  layout.pixel_offset = Read32(file, 10);
  const uint32_t header_size = Read32(file, kFileHeaderSize);

  int64_t width = 0, height = 0;
  uint16_t planes = 0;
  uint32_t compression = kRgb, colours_used = 0;
  uint64_t header_end = kFileHeaderSize + header_size;
  if (header_size == 12) {
    width = Read16(file, 18);
    height = Read16(file, 20);
    planes = Read16(file, 22);
    layout.bit_count = Read16(file, 24);
    layout.palette_entry_size = 3;
  } else if (header_size == 40 || header_size == 52 || header_size == 56 || header_size == 108 ||
             header_size == 124) {
    if (header_end > file.size()) Refuse("file is truncated");
    width = static_cast<int32_t>(Read32(file, 18));
    height = static_cast<int32_t>(Read32(file, 22));
    planes = Read16(file, 26);
    layout.bit_count = Read16(file, 28);
    compression = Read32(file, 30);
    colours_used = Read32(file, 46);
    if (compression == kBitFields) {
      // The masks follow a 40-byte header; larger headers hold them themselves.
      const uint64_t masks_at = kFileHeaderSize + 40;
      layout.red_mask = Read32(file, masks_at);
      layout.green_mask = Read32(file, masks_at + 4);
      layout.blue_mask = Read32(file, masks_at + 8);
      if (header_size == 40) header_end += 12;
    }
  } else {
    Refuse("unsupported header size " + std::to_string(header_size));
  }
  if (header_end > file.size()) Refuse("file is truncated");
  if (planes != 1) Refuse("planes must be 1");
  if (width <= 0 || width > kMaxBitmapSide) Refuse("width out of range");
  if (height == 0 || height > kMaxBitmapSide || height < -kMaxBitmapSide)
    Refuse("height out of range");
  layout.width = static_cast<int32_t>(width);
  layout.top_down = height < 0;
  layout.height = static_cast<int32_t>(height < 0 ? -height : height);

  const uint16_t bits = layout.bit_count;
  if (compression == kRgb) {
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
      Refuse("unsupported bit count " + std::to_string(bits));
    if (bits == 16) layout.red_mask = 0x7C00, layout.green_mask = 0x03E0, layout.blue_mask = 0x1F;
    if (bits == 32) layout.red_mask = 0xFF0000, layout.green_mask = 0xFF00, layout.blue_mask = 0xFF;
  } else if (compression == kBitFields) {
    if (bits != 16 && bits != 32) Refuse("bit fields need 16 or 32 bits per pixel");
  } else {
    Refuse("unsupported compression " + std::to_string(compression));
  }

  layout.palette_offset = static_cast<uint32_t>(header_end);
  if (bits <= 8) {
    const uint32_t full = 1u << bits;
    if (colours_used > full) Refuse("colour table too large");
    layout.palette_entries = colours_used ? colours_used : full;
  }
  const uint64_t palette_end =
      header_end + static_cast<uint64_t>(layout.palette_entries) * layout.palette_entry_size;
  if (palette_end > file.size()) Refuse("file is truncated");
  if (packed) layout.pixel_offset = palette_end;
  if (layout.pixel_offset < palette_end) Refuse("pixel data overlaps the headers");

  layout.stride = (static_cast<uint64_t>(layout.width) * bits + 31) / 32 * 4;
  const uint64_t data_size = layout.stride * static_cast<uint64_t>(layout.height);
  if (layout.pixel_offset > file.size() || data_size > file.size() - layout.pixel_offset)
    Refuse("pixel data runs past the end of the file");
  return layout;
}

Image Decode(std::span<const uint8_t> file, bool packed) {
  const BitmapLayout layout = ReadLayout(file, packed);
  Image image;
  image.width = layout.width;
  image.height = layout.height;
  image.pixels.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height));

  auto palette_colour = [&](uint32_t index) -> uint32_t {
    if (index >= layout.palette_entries) return 0;  // an index past the table is black
    const uint8_t* entry = &file[layout.palette_offset + index * layout.palette_entry_size];
    return static_cast<uint32_t>(entry[2]) << 16 | static_cast<uint32_t>(entry[1]) << 8 | entry[0];
  };
  const uint16_t bits = layout.bit_count;
  for (int32_t row = 0; row < layout.height; ++row) {
    const int32_t y = layout.top_down ? row : layout.height - 1 - row;
    const uint8_t* data = &file[layout.pixel_offset + layout.stride * static_cast<uint64_t>(row)];
    uint32_t* out = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(layout.width)];
    for (int32_t x = 0; x < layout.width; ++x) {
      uint32_t colour = 0;
      if (bits <= 8) {
        const uint64_t bit = static_cast<uint64_t>(x) * bits;
        const uint32_t shift = 8 - bits - static_cast<uint32_t>(bit % 8);
        colour = palette_colour((data[bit / 8] >> shift) & ((1u << bits) - 1));
      } else if (bits == 24) {
        const uint8_t* p = data + static_cast<size_t>(x) * 3;
        colour = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
      } else {
        const uint32_t pixel =
            bits == 16 ? static_cast<uint32_t>(data[x * 2] | data[x * 2 + 1] << 8)
                       : static_cast<uint32_t>(data[x * 4]) | data[x * 4 + 1] << 8 |
                             data[x * 4 + 2] << 16 | static_cast<uint32_t>(data[x * 4 + 3]) << 24;
        colour = Channel(pixel, layout.red_mask) << 16 | Channel(pixel, layout.green_mask) << 8 |
                 Channel(pixel, layout.blue_mask);
      }
      out[x] = colour;
    }
  }
  return image;
}

}  // namespace

BitmapLayout ReadBitmapLayout(std::span<const uint8_t> file) {
  return ReadLayout(file, false);
}

Image DecodeBitmapFile(std::span<const uint8_t> file) {
  return Decode(file, false);
}

Image DecodePackedBitmap(std::span<const uint8_t> bitmap) {
  std::vector<uint8_t> file(kFileHeaderSize, 0);
  file[0] = 'B';
  file[1] = 'M';
  file.insert(file.end(), bitmap.begin(), bitmap.end());
  return Decode(file, true);
}

}  // namespace velmora

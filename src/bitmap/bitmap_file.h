// Windows bitmap (.bmp) files: every header field and size is checked against the file before
// any pixel is read, so a truncated, hostile or absurd file is refused without a large
// allocation. Uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel, and bit fields for 16 and 32.
#pragma once

#include <cstdint>
#include <span>

#include "bitmap/image.h"

namespace velmora {

// Larger pictures than this on either axis are refused: no clock or background needs them.
inline constexpr int32_t kMaxBitmapSide = 16384;

struct BitmapLayout {
  int32_t width = 0;
  int32_t height = 0;  // always positive; see top_down
  bool top_down = false;
  uint16_t bit_count = 0;
  uint32_t palette_offset = 0;  // start of the colour table in the file
  uint32_t palette_entries = 0;
  uint32_t palette_entry_size = 4;  // 3 for the old core header
  uint32_t red_mask = 0, green_mask = 0, blue_mask = 0;
  uint64_t pixel_offset = 0;
  uint64_t stride = 0;  // bytes per row, padded to 4
};

// Throws std::runtime_error naming the first fault found.
BitmapLayout ReadBitmapLayout(std::span<const uint8_t> file);

// Validates, then decodes into 0x00RRGGBB pixels. Throws std::runtime_error on a bad file.
Image DecodeBitmapFile(std::span<const uint8_t> file);

// The same for a packed bitmap held in memory: a .bmp without its file header, the pixel rows
// straight after the colour table (or the bit-field masks).
Image DecodePackedBitmap(std::span<const uint8_t> bitmap);

}  // namespace velmora

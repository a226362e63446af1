// Windows bitmap (.bmp) files into pictures: uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel,
// bit fields at 16 and 32, run-length compressed 8 and 4 bits; core, info, V4 and V5 headers;
// rows bottom-up or top-down. Every size is checked first (see bitmap_layout.h), so a truncated,
// hostile or absurd file is refused before any memory for its pixels is asked for.
#pragma once

#include <cstdint>
#include <span>

#include "bitmap/bitmap_layout.h"
#include "bitmap/image.h"

namespace velmora::bitmap {

// Decodes into 0x00RRGGBB pixels. Throws std::runtime_error on a bad file, and on a picture of
// more than max_pixels pixels, which the caller chooses from what it can show.
Image DecodeBitmapFile(std::span<const uint8_t> file, uint64_t max_pixels);

// The same for a packed bitmap held in memory: a .bmp without its file header, the pixels
// straight after the colour table (or the bit-field masks).
Image DecodePackedBitmap(std::span<const uint8_t> bitmap, uint64_t max_pixels);

}  // namespace velmora::bitmap

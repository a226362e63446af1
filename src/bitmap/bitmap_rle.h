// Run-length compressed bitmap pixels (RLE8 and RLE4) into a picture of known size.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bitmap/image.h"

namespace velmora::bitmap {

// Colours of palette indices 0 to 255, 0x00RRGGBB; indices past the file's table are black.
using IndexColours = std::array<uint32_t, 256>;

// Draws `stream` into `image` (already sized, rows from the top), bottom row first as stored.
// Pixels the stream never reaches take index 0's colour; runs, absolute runs and deltas that
// leave the picture lose their pixels outside it. Pixels are drawn for good when an end of line,
// a delta or the end of the bitmap follows them: a stream that simply stops loses the pixels
// after its last such code, unless the file's own end cut it short (`cut_short`), when it keeps
// everything. Nothing outside `stream` or `image` is read or written.
void DecodeRle(std::span<const uint8_t> stream, bool four_bits, bool cut_short,
               const IndexColours& colours, Image& image);

}  // namespace velmora::bitmap

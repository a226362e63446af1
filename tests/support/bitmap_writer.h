// Pictures that tests and measured runs leave behind to look at: 0x00RRGGBB pixels, rows from the
// top, written as a 24-bit Windows bitmap file. Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// The bytes of a 24-bit bottom-up .bmp file of `width` x `height` pixels.
std::vector<uint8_t> BitmapFileBytes(int width, int height, const std::vector<uint32_t>& pixels);

// Writes it to `path`; false when the file cannot be written.
bool WriteBitmapFile(const std::string& path, int width, int height,
                     const std::vector<uint32_t>& pixels);

}  // namespace test_support

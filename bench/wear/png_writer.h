// A small PNG writer for the wear map's heat maps: 8-bit palette pictures, compressed with
// deflate's fixed codes and repeats of the byte before or of the row above, which is what a map
// of mostly black and smooth colour needs. Portable.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wear_map {

struct PalettePicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;                        // palette indexes, rows from the top
  std::array<std::array<uint8_t, 3>, 256> palette{};  // red, green, blue
};

// The PNG file's bytes.
std::vector<uint8_t> EncodePng(const PalettePicture& picture);

// Writes the file; false when it cannot be written.
bool WritePng(const std::string& path, const PalettePicture& picture);

// The checksums the format names, over `bytes`.
uint32_t Crc32(const uint8_t* bytes, std::size_t size, uint32_t crc = 0);
uint32_t Adler32(const std::vector<uint8_t>& bytes);

// A deflate stream of `bytes` (no zlib header).
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& bytes, std::size_t row_length);

}  // namespace wear_map
